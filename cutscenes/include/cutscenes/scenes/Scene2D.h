#pragma once
// The scripts of the 2D family that have nothing of their own beyond their plan: one component
// type per scene, named like it.
#include "cutscenes/scenes/Direction_2DScene.h"

namespace cutscenes {

template <int N>
class Scene2D : public Direction_2DScene {
public:
    static void describe(engine::TypeInfo<Scene2D>& t);
    int sceneNumber() const override { return N; }
};

using D_88020018 = Scene2D<18>;
using D_88020019 = Scene2D<19>;
using D_88020022 = Scene2D<22>;
using D_88020024 = Scene2D<24>;
using D_88020030 = Scene2D<30>;
using D_88020031 = Scene2D<31>;
using D_88020032 = Scene2D<32>;
using D_88020034 = Scene2D<34>;
using D_88020035 = Scene2D<35>;
using D_88020038 = Scene2D<38>;
using D_88020039 = Scene2D<39>;
using D_88020040 = Scene2D<40>;
using D_88020041 = Scene2D<41>;
using D_88020043 = Scene2D<43>;

}  // namespace cutscenes
