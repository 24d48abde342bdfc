#pragma once
// "D_88020037": the dragon "15991001" (scale 0.1, on its own animation, without a mover) faces the
// party; its bubbles stand higher (offset 40) than the party's (10). The last row sends the party
// back and ends the scene at once, fading to white; the filter turns black again as it leaves.
#include "cutscenes/scenes/Direction_2DScene.h"

namespace cutscenes {

class D_88020037 : public Direction_2DScene {
public:
    static void describe(engine::TypeInfo<D_88020037>& t);

    static constexpr const char* kDragon = "15991001";
    static constexpr float kDragonBubble = 40;

    int sceneNumber() const override { return 37; }
    void CharBehaviour() override;
    bool DirEndBehaviour() override;
    void EndDirection() override;

protected:
    void spawnMonsters() override { AddNpcOnOwnAnimation("Idle01"); }
};

}  // namespace cutscenes
