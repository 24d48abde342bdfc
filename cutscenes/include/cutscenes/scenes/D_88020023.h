#pragma once
// "D_88020023": on row 2 the first NPC summons itself away ("Summon01" on its own animation,
// then it vanishes) and the other two walk up; the row's bubble opens when the second arrives.
// The last row sends the party and the NPCs off and ends the scene at once.
#include "cutscenes/scenes/Direction_2DScene.h"

namespace cutscenes {

class D_88020023 : public Direction_2DScene {
public:
    static void describe(engine::TypeInfo<D_88020023>& t);

    static constexpr int kVanishRow = 2;

    int sceneNumber() const override { return 23; }
    void CharBehaviour() override;
    engine::Routine Disappear();
};

}  // namespace cutscenes
