/*
 * Gives each scene class made from the Scene3D template its type description, which names
 * Direction_3DScene as the base and adds nothing of its own. The number is the only thing in which
 * the classes differ here.
 */
#include "cutscenes/scenes/Scene3D.h"

#include "engine/Describe.h"

namespace cutscenes {

template <int N>
void Scene3D<N>::describe(engine::TypeInfo<Scene3D>& t) {
    t.template base<Direction_3DScene>();
}

// The template's member is defined in this source file, so these lines create its code for use
// elsewhere; a new number needs its own line.
template class Scene3D<5>;
template class Scene3D<7>;
template class Scene3D<8>;
template class Scene3D<9>;
template class Scene3D<10>;
template class Scene3D<11>;
template class Scene3D<12>;
template class Scene3D<13>;
template class Scene3D<14>;
template class Scene3D<15>;
template class Scene3D<44>;
template class Scene3D<46>;
template class Scene3D<47>;
template class Scene3D<48>;

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020005)
ENGINE_DESCRIBED(cutscenes::D_88020007)
ENGINE_DESCRIBED(cutscenes::D_88020008)
ENGINE_DESCRIBED(cutscenes::D_88020009)
ENGINE_DESCRIBED(cutscenes::D_88020010)
ENGINE_DESCRIBED(cutscenes::D_88020011)
ENGINE_DESCRIBED(cutscenes::D_88020012)
ENGINE_DESCRIBED(cutscenes::D_88020013)
ENGINE_DESCRIBED(cutscenes::D_88020014)
ENGINE_DESCRIBED(cutscenes::D_88020015)
ENGINE_DESCRIBED(cutscenes::D_88020044)
ENGINE_DESCRIBED(cutscenes::D_88020046)
ENGINE_DESCRIBED(cutscenes::D_88020047)
ENGINE_DESCRIBED(cutscenes::D_88020048)
