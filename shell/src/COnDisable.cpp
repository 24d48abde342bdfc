/*
 * Registers a behaviour whose description adds nothing to the engine's base.
 */
#include "shell/COnDisable.h"

#include "engine/Describe.h"

namespace shell {

void COnDisable::describe(engine::TypeInfo<COnDisable>& t) { t.base<engine::Behaviour>(); }

}  // namespace shell

ENGINE_DESCRIBED(shell::COnDisable)
