#pragma once
// The scripts of the 3D family that have nothing of their own beyond their plan: one component
// type per scene, named like it.
#include "cutscenes/scenes/Direction_3DScene.h"

namespace cutscenes {

template <int N>
class Scene3D : public Direction_3DScene {
public:
    static void describe(engine::TypeInfo<Scene3D>& t);
    int sceneNumber() const override { return N; }
};

using D_88020005 = Scene3D<5>;
using D_88020007 = Scene3D<7>;
using D_88020008 = Scene3D<8>;
using D_88020009 = Scene3D<9>;
using D_88020010 = Scene3D<10>;
using D_88020011 = Scene3D<11>;
using D_88020012 = Scene3D<12>;
using D_88020013 = Scene3D<13>;
using D_88020014 = Scene3D<14>;
using D_88020015 = Scene3D<15>;
using D_88020044 = Scene3D<44>;
using D_88020046 = Scene3D<46>;
using D_88020047 = Scene3D<47>;
using D_88020048 = Scene3D<48>;

}  // namespace cutscenes
