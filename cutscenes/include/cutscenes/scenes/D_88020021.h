#pragma once
// "D_88020021" (sheet "88020021"): on row 1 monster 0 summons itself away and stays gone; the
// row's bubble opens once its summoning clip has played.
#include "cutscenes/scenes/Direction_3DScene.h"

namespace cutscenes {

class D_88020021 : public Direction_3DScene {
public:
    static void describe(engine::TypeInfo<D_88020021>& t);

    static constexpr int kVanishRow = 1;

    int sceneNumber() const override { return 21; }
    void CharBehaviour() override;
    engine::Routine Disappear();
};

}  // namespace cutscenes
