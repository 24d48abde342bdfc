/*
 * Turns the state of the stage panel and one row of a set-up sheet into a launch. The attempt is
 * made first, with no rounds in it; then one of the two round builders fills in the round list and
 * the kind, and false from it means the launch has no row to run.
 */
#include "LaunchPreparation.h"

#include "PanelWidgets.h"
#include "StageRecords.h"

#include "shell/StageSelectMapUI.h"
#include "worldmap/Launch.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageSelect.h"

namespace worldmap {

Launch LaunchPreparation::attempt(const StageSelect& panel, const char* sheet, const std::string& stage) {
    Launch attempt;
    attempt.setupSheet = sheet;
    attempt.stageName = stage;
    attempt.storyTab = panel.storyTabOn;
    attempt.realm = shell::StageSelectMapUI::CurSelectMorvneIndex;
    attempt.territory = panel.territory;
    attempt.raid = Raid_Mgr::_Instance().Raid();
    return attempt;
}

bool LaunchPreparation::storyRounds(Launch& launch, const char* sheet, const char* key, const std::string& stage) {
    const int row = panel::rowOf(sheet, key, stage);
    if (row < 0) return false;
    auto& rounds = launch.rounds;
    // Replaces whatever the list held. Round 1 is kept whatever its cell says, while later ones
    // are left out on "-1": cells A, B, -1, -1, -1 with siege S give A, B, S and the boss kind.
    rounds.assign(1, panel::cell(sheet, "icamproundsetup1", row));
    for (int n = 2; n <= 5; ++n)
        if (const auto& id = panel::cell(sheet, "icamproundsetup" + std::to_string(n), row); id != "-1") rounds.push_back(id);
    launch.stageType = Launch::kStory;
    if (const auto& siege = panel::cell(sheet, "isiegewarfare", row); !siege.empty() && siege != "-1") {
        launch.stageType = Launch::kBoss;
        rounds.push_back(siege);
    }
    return true;
}

bool LaunchPreparation::tributeRounds(Launch& launch) {
    const char* sheet = StageSelect::kTributeSheet;
    const int row = panel::rowOf(sheet, "imissionindex", launch.stageName);
    if (row < 0) return false;
    // Appends without clearing, so the launch must come with an empty list. All six places are
    // kept, which leaves a round's position equal to its number less one.
    for (int n = 1; n <= 6; ++n) launch.rounds.push_back(panel::cell(sheet, "icamproundsetup" + std::to_string(n), row));
    launch.stageType = Launch::kTribute;
    return true;
}

}  // namespace worldmap
