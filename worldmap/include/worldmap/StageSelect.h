#pragma once
// The stage list panel at "UI Root/StageSelectMapUI/StageSelect" of "GameScene" and its launch:
// the start button (`stagePopupOpen`) builds the stage's round list, checks action points and
// inventories, starts the stage at the local server, spends one action point of every formation
// hero, hides the panel and loads "runViewScene". Its statics are the one home of the launch
// data: the battle, the HUD and the result screen read them back, and every attempt overwrites
// them in order (nothing clears them afterwards).
//
// The HUD's share (round list, stage kind, gold per round) is left in `hudRoundList`,
// `hudStageType` and `hudRoundCoin`; the HUD takes them before it loads the first round's map
// (worldmap/README.md).
#include "engine/Component.h"

#include <map>
#include <string>
#include <vector>

namespace worldmap {

class StageSelect : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<StageSelect>& t);

    static constexpr const char* kPath = "UI Root/StageSelectMapUI/StageSelect";
    static constexpr const char* kStorySheet = "morvanestagesetup";
    static constexpr const char* kTributeSheet = "tributestagesetup";
    static constexpr const char* kMissionSheet = "missionstagesetup";
    static constexpr const char* kRunViewScene = "runViewScene";
    // The HUD's stage kinds (the values of its `STAGETYPE`).
    static constexpr int kStory = 0;
    static constexpr int kTribute = 1;
    static constexpr int kBoss = 2;

    // The panel below "GameScene", found on first use and cached.
    static StageSelect* My();

    // The start form of the last attempt: story {"k_idx", "d_idx", "s_idx"}, tribute {"s_idx"},
    // mission {"k_idx", "m_idx", "s_idx"}.
    static std::map<std::string, std::string>& TempMapForm();
    static bool selectStoryTap;
    static std::string stageSetupSheetName;
    static std::string stageIndexKeyName;
    static bool isGetHeroStage;
    // Index of the stage being launched (story "istageindex" or tribute "imissionindex").
    static std::string StageName;
    // Territory number 1..7 of the stage within its realm (set when the panel opens).
    static int CurKDindex;

    // What the HUD takes: the round ids in play order, the stage kind and the gold per round
    // (entry round - 1; its length need not match the round list).
    static std::vector<std::string>& hudRoundList();
    static int hudStageType;
    static std::vector<int>& hudRoundCoin();

    // The way home the "통신 실패" dialog's OK takes (the HUD's `backHome`, set by its library);
    // none: the dialog only closes.
    using Hook = void (*)();
    static Hook leadHome;
    // The hand-off to the HUD just before "runViewScene" loads (the HUD's library sets it to take
    // `hudRoundList`, `hudStageType` and `hudRoundCoin`); none: the HUD is left as it was.
    static Hook handToHud;

    // Shows the panel for territory `territory` (1..7) of the realm in view, on the Story tab.
    void open(int territory);
    // The start button: the story or tribute launch of the selected list entry.
    void stagePopupOpen(engine::GameObject* go);
    // Story preparation of stage `stageName`, then `stageStart`.
    void stageopen(const std::string& stageName);
    // The entry checks, the start request and the hand-off; true once "runViewScene" is loading.
    bool stageStart();

    // Object name of the selected list entry ("Button_Story<id>" or "Button_Continent<id>").
    std::string curSelectStageName;

private:
    void tributeOpen(const std::string& tributeName);
    bool actionPointsAllow() const;
    bool inventoriesAllow(int need) const;
    bool startRequest();
    void spendActionPoints() const;
};

}  // namespace worldmap
