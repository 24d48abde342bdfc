#pragma once
// The castle tutorial screen, on "Castle UI Root/Castle" of the scene "TutorialTerritory2": a copy
// of the castle screen drawn by its own code from the player state and the castle sheets (the
// territory level and its castle picture, the four building tabs, the next level's conditions and
// a running upgrade's timer, redrawn once a second), with a walk on top: every 1.5 s the arrow
// moves to the next item while "TutorialText" explains it (rows 1 to 8 of "88010010"), and last it
// points at "Button_Back". A tap there (`TutorialTouch`) records the territory tutorial's end,
// 220000, and loads the gold-mine tutorial's entry "TutorialGoldMine1".
//
// The castle's buttons are kept: the tab level-ups and the territory upgrade with its check send
// their requests, which never answer here; the answer handlers are what the screen does with one.
//
// Steps (`nTutorialStep`): 0, 10, 11, 20, 30, 40, 50, 60 the walk; 70 waiting for the tap; 80 done.
#include "engine/Component.h"
#include "engine/JsonFwd.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tutorials {

class TutorialTerritory2 : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TutorialTerritory2>& t);

    static constexpr const char* kSheet = "88010010";
    static constexpr const char* kEndMarker = "220000";
    static constexpr const char* kNextScene = "TutorialGoldMine1";
    static constexpr const char* kUiRoot = "Castle UI Root";
    static constexpr double kStepDelay = 1.5;
    static constexpr double kGaugePeriod = 1;
    static constexpr double kUpgradeEndDelay = 2.7;

    void start() override;

    // --- By name ---
    void TutorialInvoke();
    void UpdateUpgradeGuage();
    void TutorialTouch(engine::GameObject* touched);
    void ButtonTouch(engine::GameObject* touched);
    void UpgradeCompliteTouch(engine::GameObject* touched);
    void QuickBuildTouch(engine::GameObject* touched);

    // Redraws the copy from the player state and the sheets.
    void UpdateCastle();
    // The upgrade frame for an upgrade started at `s` (milliseconds of `VelLib::getNowTime`).
    void SetUpgradeState(int64_t s);
    // True, with its message in the OK dialog, when the next territory level cannot be started.
    bool CheckUpgradeError();

    // --- Answers of the castle requests (which never come in this game) ---
    void FieldLevelUp();
    void GateLevelUp();
    void RampartLevelUp();
    void MineLevelUp();
    void TerritoryLevelUp(const engine::Json& getDic);
    void TerritoryLevelUpTemp(const engine::Json& getDic);

    int nTapAMaxLevel = 0;
    int nTapBMaxLevel = 0;
    int nTapCMaxLevel = 0;
    int nTapDMaxLevel = 0;
    int nTerritoryIndex = -1;
    engine::Ref<engine::Transform> tutorialText;
    engine::Ref<engine::Transform> guideEffect;
    int64_t nMaxTerritoryUpgradeTime = -1;
    int nTutorialStep = 0;

private:
    engine::Routine UpgradeEnd(engine::Json reply);
    // The named arrow ("Arrow1" or "Arrow2", a child of this object while unplaced) onto `target`.
    void setGuideEffect(engine::Transform* target, const char* arrow, float scale);
    void ResetGuideEffect();
    void showRow(int row);
    void levelUp(int tab);
    engine::Transform* uiRoot() const;
};

}  // namespace tutorials
