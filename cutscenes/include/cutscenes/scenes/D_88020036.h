#pragma once
// "D_88020036": the party stands calm under a dragon "15991001" (scale 0.1, on its own animation,
// without a mover) that hangs high in the sky. On row 5 it descends over 2 s, and that row's bubble
// opens only once it has landed; its bubbles stand higher (offset 40) than the party's (10).
#include "cutscenes/scenes/Direction_2DScene.h"

namespace cutscenes {

class D_88020036 : public Direction_2DScene {
public:
    static void describe(engine::TypeInfo<D_88020036>& t);

    static constexpr const char* kDragon = "15991001";
    static constexpr float kDragonBubble = 40;
    static constexpr int kDescentRow = 5;
    static constexpr float kLandingY = 1.7f;
    static constexpr float kDescentSeconds = 2;

    int sceneNumber() const override { return 36; }
    void CharBehaviour() override;
    // The dragon's descent, then row 5's bubble.
    engine::Routine AppearDragon();

protected:
    void spawnMonsters() override { AddNpcOnOwnAnimation("Idle01"); }
};

}  // namespace cutscenes
