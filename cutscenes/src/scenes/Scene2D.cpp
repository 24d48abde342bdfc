/*
 * Supplies the 2D scenes that run purely on their plan: each is a Scene2D with its own number and
 * adds no behaviour to Direction_2DScene.
 */
#include "cutscenes/scenes/Scene2D.h"

#include "engine/Describe.h"

namespace cutscenes {

// The word "template" is required because the type of t depends on N.
template <int N>
void Scene2D<N>::describe(engine::TypeInfo<Scene2D>& t) {
    t.template base<Direction_2DScene>();
}

// The template's body is visible only in this file, so each number has to be instantiated here for
// other files to link against it.
template class Scene2D<18>;
template class Scene2D<19>;
template class Scene2D<22>;
template class Scene2D<24>;
template class Scene2D<30>;
template class Scene2D<31>;
template class Scene2D<32>;
template class Scene2D<34>;
template class Scene2D<35>;
template class Scene2D<38>;
template class Scene2D<39>;
template class Scene2D<40>;
template class Scene2D<41>;
template class Scene2D<43>;

}  // namespace cutscenes

// These entries cover the same numbers as the instantiations above, so a new plain scene needs a
// line in both lists.
ENGINE_DESCRIBED(cutscenes::D_88020018)
ENGINE_DESCRIBED(cutscenes::D_88020019)
ENGINE_DESCRIBED(cutscenes::D_88020022)
ENGINE_DESCRIBED(cutscenes::D_88020024)
ENGINE_DESCRIBED(cutscenes::D_88020030)
ENGINE_DESCRIBED(cutscenes::D_88020031)
ENGINE_DESCRIBED(cutscenes::D_88020032)
ENGINE_DESCRIBED(cutscenes::D_88020034)
ENGINE_DESCRIBED(cutscenes::D_88020035)
ENGINE_DESCRIBED(cutscenes::D_88020038)
ENGINE_DESCRIBED(cutscenes::D_88020039)
ENGINE_DESCRIBED(cutscenes::D_88020040)
ENGINE_DESCRIBED(cutscenes::D_88020041)
ENGINE_DESCRIBED(cutscenes::D_88020043)
