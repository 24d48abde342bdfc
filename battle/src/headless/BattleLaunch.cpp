/*
 * Starts a story stage without the stage selection screen. It reads the stage's set-up row into a
 * list of rounds, stores the launch with StageSelect and copies the same values to the HUD link on
 * "GameScene", adding that link if there is none. The link then loads the map of the first round.
 */
#include "battle/headless/BattleLaunch.h"

#include "battle/SheetRow.h"
#include "battle/headless/HeadlessHudLink.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/Dominion.h"
#include "shell/MorVane.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/StageSelect.h"

#include <vector>

namespace battle::headless {

namespace {

constexpr int kCoinsPerRound = 10;

}  // namespace

// None found: the end routine then finds no record and plays no cut-scene.
int selectStoryTerritory(const std::string& stage) {
    // Cleared first, so that a failed search does not leave the realm of an earlier stage
    // selected.
    shell::StageSelectMapUI::CurSelectMorvneIndex = -1;
    if (auto info = shell::UserData::userInfo) {
        for (size_t r = 0; r < info->morvaneData.size(); ++r) {
            const auto& dominions = info->morvaneData[r]->dominionList;
            for (size_t d = 0; d < dominions.size(); ++d)
                for (const auto& s : dominions[d]->morvaneStageList)
                    if (s && s->stageIndex == stage) {
                        shell::StageSelectMapUI::CurSelectMorvneIndex = static_cast<int>(r);
                        // The territory counts from 1, which keeps 0 free for "not found", while
                        // the realm index set above counts from 0: a hit in the first realm's
                        // third dominion gives realm 0 and territory 3.
                        return static_cast<int>(d) + 1;
                    }
        }
    }
    ELOG_WARN("battle launch: no territory of the player holds stage {}", stage);
    return 0;
}

bool launchStoryStage(const std::string& stage) {
    SheetRow row("morvanestagesetup", "istageindex", stage);
    engine::GameObject* root = engine::GameObject::find("GameScene");
    // Both are checked before any shared state changes, so a refused launch leaves the earlier
    // selection as it was.
    if (!row.found() || !root) {
        ELOG_ERROR("battle launch: stage {} cannot start ({})", stage, row.found() ? "no GameScene" : "no set-up row");
        return false;
    }
    std::vector<std::string> rounds;
    if (auto first = row.text("icamproundsetup1")) rounds.push_back(*first);
    // "-1" marks an unused round here; the first round is taken without that test.
    for (int n = 2; n <= 5; ++n)
        if (auto id = row.text("icamproundsetup" + std::to_string(n)); id && *id != "-1") rounds.push_back(*id);
    STAGETYPE type = STAGETYPE::STORY;
    // The siege round goes last, where NextMapLoad() looks for a boss round. Two normal rounds and
    // a siege give three rounds of type BOSS.
    if (auto siege = row.text("isiegewarfare"); siege && *siege != "-1") {
        rounds.push_back(*siege);
        type = STAGETYPE::BOSS;
    }
    worldmap::Launch launch;
    launch.setupSheet = worldmap::StageSelect::kStorySheet;
    launch.keyColumn = "istageindex";
    launch.stageName = stage;
    launch.form["s_idx"] = stage;
    launch.storyTab = true;
    launch.territory = selectStoryTerritory(stage);
    // Read only after selectStoryTerritory(), which sets this index.
    launch.realm = shell::StageSelectMapUI::CurSelectMorvneIndex;
    launch.rounds = rounds;
    launch.stageType = static_cast<int>(type);
    launch.roundCoins.assign(rounds.size(), kCoinsPerRound);
    if (auto info = shell::UserData::userInfo) launch.formation = info->battlePosition;
    worldmap::StageSelect::keepLaunch(launch);

    auto* link = root->getComponent<HeadlessHudLink>();
    if (!link) link = root->addComponent<HeadlessHudLink>();
    link->launchValue = launch;
    link->roundIndexList = rounds;
    link->roundCoins = launch.roundCoins;
    link->stageType = type;
    // NextMapLoad() uses curRound as the index of the round to load, so it has to be 0 before the
    // call.
    link->curRound = 0;
    ELOG_INFO("battle launch: stage {}, {} round(s)", stage, rounds.size());
    link->NextMapLoad();
    return true;
}

}  // namespace battle::headless
