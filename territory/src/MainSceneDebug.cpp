/*
 * Describes a component that adds no fields or methods to engine::Behaviour.
 */
#include "territory/MainSceneDebug.h"

#include "engine/Describe.h"

namespace territory {

void MainSceneDebug::describe(engine::TypeInfo<MainSceneDebug>& t) { t.base<engine::Behaviour>(); }

}  // namespace territory

ENGINE_DESCRIBED(territory::MainSceneDebug)
