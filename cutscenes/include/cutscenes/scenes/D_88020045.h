#pragma once
// "D_88020045" (sheet "88020045"): the battle cut-scene. One fixed story hero (never the player's
// own) faces monster groups of one model each. On row 8 the hero takes battle stance; on row 11
// the hero and the first monster vanish while the prepared battle set "BattleScene" shows and the
// direction camera plays "Camera", whose end opens the row's bubble; on row 12 the set goes, the
// hero lies fallen at "Pos/MovPos/0001", and behind a second of "ChangeEffect" the first monster
// turns into the second; on row 14 the others walk off.
#include "cutscenes/scenes/Direction_3DScene.h"

namespace engine {
class GameObject;
}

namespace cutscenes {

class D_88020045 : public Direction_3DScene {
public:
    static void describe(engine::TypeInfo<D_88020045>& t);

    static constexpr int kClipCounts[] = {49};
    static constexpr float kBubbleY = 70;
    static constexpr float kLaterBubbleY = 30;
    static constexpr float kBattleSpeed = 10;
    static constexpr const char* kBattleScene = "BattleScene";
    static constexpr const char* kCameraClip = "Camera";
    static constexpr const char* kEffect = "Pos/EnumyPos/15991001/ChangeEffect";
    static constexpr const char* kShadow = "Pos/EnumyPos/15991001/Shadow";
    static constexpr double kChangeSeconds = 1.0;

    engine::Ref<engine::GameObject> _objBattleScene;

    void start() override;
    std::string ChangeCharIdx(const std::string& strCharIdx) const override;
    void AddCharacter(const std::vector<int>& narrCharAniCnt) override;
    // One monster per group under "Pos/EnumyPos"; the first without a mover.
    void AddNpc();
    void CharBehaviour() override;
    engine::Routine BattleScene();
    engine::Routine Polymorph();

private:
    void fallen();
};

}  // namespace cutscenes
