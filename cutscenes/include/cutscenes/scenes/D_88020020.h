#pragma once
// "D_88020020" (sheet "88020020"): six heroes cross a field. On row 2 hero 1 drops out of battle
// stance by its clip "15"; row 3 lights the bloom "Pos/Bloom02" and breaks the stone
// "Pos/StoneD"; on row 12 the party fans out, and a second after its bubble opens everyone turns
// to battle stance (not stopped by Skip).
#include "cutscenes/scenes/Direction_3DScene.h"

namespace engine {
class GameObject;
}

namespace cutscenes {

class D_88020020 : public Direction_3DScene {
public:
    static void describe(engine::TypeInfo<D_88020020>& t);

    static constexpr const char* kBloom = "Pos/Bloom02";
    static constexpr const char* kStone = "Pos/StoneD";
    static constexpr const char* kStanceClip = "15";
    static constexpr int kFanRow = 12;
    static constexpr double kBattleDelay = 1.0;

    engine::Ref<engine::GameObject> _objBloom;
    engine::Ref<engine::GameObject> _objStone;

    int sceneNumber() const override { return 20; }
    void CharBehaviour() override;
    void BeforeBubble() override;
    void CharWaitBattle();

protected:
    void afterSetUp() override;

private:
    void dropStance();
    void fanOut();
};

}  // namespace cutscenes
