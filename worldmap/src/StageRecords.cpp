/*
 * Reads the game sheets and the player's saved progress for the stage panel, turning them into row
 * numbers, records, counts and an unlock switch. A failed lookup gives -1 or null, and a count
 * without player state gives 0, so callers test the result instead of catching errors. Records
 * come back as shared pointers and stay alive while a caller holds them.
 */
#include "StageRecords.h"

#include "PanelWidgets.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/AutoXmlParser.h"
#include "shell/MorVane.h"
#include "shell/TutorialState.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <algorithm>

namespace worldmap::panel {

int rowOf(const char* sheet, const char* key, const std::string& value) {
    const int row = shell::AutoXmlParser::Instance ? shell::AutoXmlParser::Instance->sheetAttributeFind(sheet, key, value) : -1;
    if (row < 0) ELOG_ERROR("stage launch: sheet \"{}\" has no row with \"{}\" {}", sheet, key, value);
    return row;
}

// "Button_Story12" without "Button_Story" gives "12"; a bare "12" passes through unchanged.
std::string afterPrefix(const std::string& name, const char* prefix) {
    const std::string_view p(prefix);
    return engine::text::startsWith(name, p) ? name.substr(p.size()) : name;
}

// Realms count from 0 but territories from 1, so territory 3 reads dominionList[2] and territory 0
// is refused.
std::shared_ptr<shell::Dominion> dominionOf(int realm, int territory) {
    auto info = shell::UserData::userInfo;
    if (info && realm >= 0 && static_cast<size_t>(realm) < info->morvaneData.size() && info->morvaneData[realm]) {
        const auto& list = info->morvaneData[static_cast<size_t>(realm)]->dominionList;
        if (territory >= 1 && static_cast<size_t>(territory) <= list.size() && list[static_cast<size_t>(territory - 1)])
            return list[static_cast<size_t>(territory - 1)];
    }
    ELOG_ERROR("stage panel: the player state has no territory {} in realm {}", territory, realm);
    return nullptr;
}

// Stage indexes are stored as text, so the match is exact: stage 7 finds "7" but not "07".
std::shared_ptr<shell::Stage> stageRecord(const shell::Dominion* dominion, int stage) {
    if (!dominion) return nullptr;
    const std::string key = std::to_string(stage);
    for (const auto& s : dominion->morvaneStageList)
        if (s && s->stageIndex == key) return s;
    ELOG_ERROR("stage panel: the territory holds no record of stage {}", stage);
    return nullptr;
}

int clearedStages(const shell::Dominion* dominion) {
    if (!dominion) return 0;
    return static_cast<int>(std::count_if(dominion->morvaneStageList.begin(), dominion->morvaneStageList.end(),
                                          [](const auto& s) { return s && s->stageClearCount > 0; }));
}

// Looks at the last record of each list, so it relies on the records standing in stage order; an
// empty list counts as unfinished.
int finishedFirstRealmTerritories() {
    auto info = shell::UserData::userInfo;
    if (!info || info->morvaneData.empty() || !info->morvaneData[0]) return 0;
    int finished = 0;
    for (const auto& d : info->morvaneData[0]->dominionList)
        if (d && !d->morvaneStageList.empty() && d->morvaneStageList.back() && d->morvaneStageList.back()->stageClearCount > 0)
            ++finished;
    return finished;
}

bool developerOpensAll() {
    const auto* data = shell::UserData::my.get();
    if (!data || !data->bIsCheatMode) return false;
    return !shell::TutorialState::anyRunning();
}

// Each mark is set either way, so with 2 stars the third is hidden even if it was showing before.
void showStars(engine::Transform* entry, int stars) {
    for (int k = 1; k <= 3; ++k) setShown(entry, "Star" + std::to_string(k) + "/Star_Mark", k <= stars);
}

}  // namespace worldmap::panel
