#pragma once
// The stage list panel at "UI Root/StageSelectMapUI/StageSelect" of "GameScene" and its launch.
// The panel lists one territory's story stages (Story tab) or the continent tributes (tribute
// tab), fills a side panel for the selected entry and reopens on the next stage after a battle.
// The start button (`stagePopupOpen`) builds the stage's round list, checks action points and
// inventories, starts the stage at the local server, spends one action point of every formation
// hero, hides the panel and loads "runViewScene". Its statics are the one home of the launch
// data: the battle, the HUD and the result screen read them back, and every attempt overwrites
// them in order (nothing clears them afterwards).
//
// The HUD's share (round list, stage kind, gold per round) is left in `hudRoundList`,
// `hudStageType` and `hudRoundCoin`; the HUD takes them before it loads the first round's map
// (worldmap/README.md).
#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace engine::ui {
class Sprite;
}
namespace shell {
class Dominion;
}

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

    // Shows the panel for territory `territory` (1..7) of the realm in view, on the Story tab with
    // its list built.
    void open(int territory);
    // The header: territory sprite, name, minimap and entry banners.
    void stageKDSet();
    // Tab handler ("SelectTap/Story" or "SelectTap/Mission"); a tab already on does nothing.
    void smTapSelect(engine::GameObject* tab);
    // Rebuilds the list of the current tab.
    void stageScrollSet();
    // List entry handler.
    void touchStage(engine::GameObject* entry);
    // Side panels, each given an index as text (stage, tribute, mission).
    void storySideInfo(const std::string& stage);
    void ContinentSideInfo(const std::string& tribute);
    void missionSideInfo(const std::string& mission);
    // The mission reward icons and the enemy icons: their detail popups.
    void itemTouch(engine::GameObject* icon);
    void monTouch(engine::GameObject* icon);
    // Clears the selection and hides the panel.
    void close();
    // After a battle: reopens the panel on the played territory and selects the next stage.
    void resultNextStageSelect(int realm);

    // The start button: the story or tribute launch of the selected list entry.
    void stagePopupOpen(engine::GameObject* go);
    // Story preparation of stage `stageName`, then `stageStart`.
    void stageopen(const std::string& stageName);
    // The entry checks, the start request and the hand-off; true once "runViewScene" is loading.
    bool stageStart();

    // The round list and kind of a story-shaped row of `sheet` (rounds 1 to 5, then the siege
    // round); false (logged) when the sheet has no row `stage` under `key`.
    static bool storyRounds(const char* sheet, const char* key, const std::string& stage);
    // The entry checks shared with the stage popup: every formation hero has an action point,
    // and each inventory has `need` free slots (the dialogs of a failing check are shown).
    static bool actionPointsAllow();
    static bool inventoriesAllow(int need);
    // The story rule for a hero-granting stage (3 free slots of each inventory); sets
    // `isGetHeroStage`.
    static bool heroStageAllows();
    // The start request of `stageSetupSheetName` for `StageName`; on success the gold per round
    // is in `hudRoundCoin`. A failed reply shows "통신 실패" (its OK leads home when `leadHomeOnFail`).
    static bool startRequest(bool leadHomeOnFail);
    // One action point of every formation hero, starting its regeneration when none runs.
    static void spendActionPoints(int64_t now);

    // Object name of the selected list entry ("Button_Story<id>" or "Button_Continent<id>"); ""
    // after `close`.
    std::string curSelectStageName;
    // The selected entry's sprite; none after `close`.
    engine::Ref<engine::ui::Sprite> curSelectStageSprite;
    // Data indexes behind the enemy icons A to C and the mission reward icons A to C.
    std::array<std::string, 3> monIndex;
    std::array<std::string, 3> rewordIndex;

private:
    void tributeOpen(const std::string& tributeName);
    bool applyTab(engine::GameObject* tab);
    void storyList();
    engine::Transform* newEntry(const char* tpl, const std::string& name, int n);
    void storyEntry(int n, int stage, int sel, int min, int max, const shell::Dominion* dominion);
    void tributeList();
    void listShown(int entries);
    void select(engine::GameObject* entry);
    void scrollRows(double rows);
    engine::Transform* list() const;
    engine::Transform* at(const std::string& path) const;
    int entryCount_ = 0;
};

}  // namespace worldmap
