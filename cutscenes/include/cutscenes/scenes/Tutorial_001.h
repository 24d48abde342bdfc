#pragma once
// The opening story "Tutorial_001" (sheet "88020002"), a new player's first cut-scene: four fixed
// heroes stand at their markers, the animated camera "D_Camera_move" plays one clip a row, and the
// bubbles type as in every cut-scene. It is not a sheet scene opened with an end callback: the
// gauge loader brings it, it hides that loader itself once its heroes stand, and when the rows run
// out (or Skip) it fades to black and ends the tutorial step that opened it.
#include "cutscenes/Direction_Base.h"
#include "engine/Math.h"

#include <string>

namespace cutscenes {

class Tutorial_001 : public Direction_Base {
public:
    static void describe(engine::TypeInfo<Tutorial_001>& t);

    static constexpr const char* kScene = "Tutorial_001";
    static constexpr const char* kSheet = "88020002";
    static constexpr const char* kCamera = "D_Camera_move";
    static constexpr int kClipCount = 46;
    static constexpr double kEndWaitSeconds = 2;
    static constexpr float kEndFadeSeconds = 3;
    static constexpr double kEndHoldSeconds = 3;
    static constexpr float kRunOffX = -35;
    // Rows with an action of their own.
    static constexpr int kBattleReadyRow = 4;
    static constexpr int kTurnAndRunRow = 18;
    static constexpr int kAllReadyRow = 19;

    bool _bSkip = false;

    Tutorial_001();

    void awake() override;
    void start() override;

    // The sheet's speaker ids to the heroes of this scene; others unchanged.
    std::string ChangeCharIdx(const std::string& strCharIdx) const override;
    // The weapon of a hero's class digit; "" none.
    static std::string classWeapon(int classDigit);
    // The row's turn, its own action and the speaker's walk or run.
    void CharAniMove();

    void OnSkip() override;
    // An arrival opens the row's bubble whenever rows remain.
    void EndMove() override;

    engine::Routine CameraAni() override;
    engine::Routine EndAni() override;
    // "Character/" + the speaker id.
    std::string BubbleChar() override;

private:
    void placeHero(engine::Transform* marker);
    void hideLoaders();
    // The speaker's hero under "Character"; none (logged) when no hero has that id.
    engine::GameObject* speakerHero(const std::string& id) const;
    void playIdle(engine::GameObject* actor, const std::string& id) const;
    void runOff();
};

}  // namespace cutscenes
