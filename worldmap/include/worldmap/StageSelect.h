#pragma once
// The stage list panel at "UI Root/StageSelectMapUI/StageSelect" of "GameScene" and its launch.
// The panel lists one territory's story stages (Story tab) or the continent tributes (tribute
// tab), fills a side panel for the selected entry and reopens on the next stage after a battle.
// The start button (`stagePopupOpen`) builds the stage's round list, checks action points and
// inventories, starts the stage at the local server, spends one action point of every formation
// hero, hides the panel and loads "runViewScene". Each attempt fills its own `Launch` and hands it
// over (`handOver`) only when it succeeds; a failed attempt leaves nothing behind.
//
// The launch statics (`StageName`, `hudRoundList`, ...) are read-only views of the launch handed
// over last (worldmap/README.md).
#include "engine/Component.h"
#include "worldmap/Launch.h"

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
    static constexpr int kStory = Launch::kStory;
    static constexpr int kTribute = Launch::kTribute;
    static constexpr int kBoss = Launch::kBoss;

    // The panel below "GameScene", found on first use and cached.
    static StageSelect* My();

    // Read-only views of the launch handed over last (`lastLaunch`): its start form, whether it
    // came from the Story tab, its set-up sheet and key column, the hero-stage rule, its stage
    // index, its territory (1..7 of the realm), and the HUD's share: the round ids in play order,
    // the stage kind and the gold per round (entry round - 1; its length need not match the round
    // list). None handed over yet: all empty, false or 0.
    static const std::map<std::string, std::string>& TempMapForm();
    static const bool& selectStoryTap;
    static const std::string& stageSetupSheetName;
    static const std::string& stageIndexKeyName;
    static const bool& isGetHeroStage;
    static const std::string& StageName;
    static const int& CurKDindex;
    static const std::vector<std::string>& hudRoundList();
    static const int& hudStageType;
    static const std::vector<int>& hudRoundCoin();
    static const Launch& lastLaunch();

    // The way home the "통신 실패" dialog's OK takes (the HUD's `backHome`, set by its library);
    // none: the dialog only closes.
    using Hook = void (*)();
    static Hook leadHome;
    // The hand-off to the HUD just before "runViewScene" loads (the HUD's library sets it to
    // `BattleUI::takeLaunch`); none: only `lastLaunch` changes.
    using LaunchHook = void (*)(const Launch&);
    static LaunchHook handToHud;
    // A launch that started: it becomes `lastLaunch` and goes to `handToHud`.
    static void handOver(const Launch& launch);
    // Only `lastLaunch` changes (the headless developer launch, which has its own HUD link).
    static void keepLaunch(const Launch& launch);

    // The panel's own state: the tab on show (true: Story) and the territory (1..7 of the realm
    // in view) it was opened on.
    bool storyTabOn = false;
    int territory = 0;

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
    // The entry checks, the start request and the hand-off of `attempt` (its sheet, stage, realm,
    // territory, rounds and kind filled); true once "runViewScene" is loading. Without an
    // argument: the launch handed over last starts again (the result screen's replay).
    bool stageStart(Launch attempt);
    bool stageStart();

    // The round list and kind of a story-shaped row of `sheet` (rounds 1 to 5, then the siege
    // round) into `launch`; false (logged) when the sheet has no row `stage` under `key`.
    static bool storyRounds(Launch& launch, const char* sheet, const char* key, const std::string& stage);
    // The entry checks shared with the stage popup: every formation hero has an action point,
    // and each inventory has `need` free slots (the dialogs of a failing check are shown).
    static bool actionPointsAllow();
    static bool inventoriesAllow(int need);
    // The story rule for a hero-granting stage (3 free slots of each inventory); sets the
    // launch's `heroStage`.
    static bool heroStageAllows(Launch& launch);
    // The start request of the launch's set-up sheet for its stage; it fills the launch's form,
    // and on success its gold per round. A failed reply shows "통신 실패" (its OK leads home when
    // `leadHomeOnFail`).
    static bool startRequest(Launch& launch, bool leadHomeOnFail);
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
    Launch newAttempt(const char* sheet, const std::string& stage) const;
    bool applyTab(engine::GameObject* tab);
    engine::Transform* list() const;
    engine::Transform* at(const std::string& path) const;
    int entryCount_ = 0;
};

}  // namespace worldmap
