/*
 * Decides which continent's tribute can be taken today. A row qualifies when it lies below both
 * the cleared territory count and the cleared tribute count, and its last take is dated before
 * today. Dates are compared as plain yyyymmdd numbers, so the today argument must have the form
 * that today() returns.
 */
#include "shell/ContinentTribute.h"

#include "engine/Clock.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "shell/AutoXmlParser.h"
#include "shell/Dominion.h"
#include "shell/MorVane.h"
#include "shell/Stage.h"
#include "shell/TributeStage.h"
#include "shell/UserInfo.h"

#include <algorithm>
#include <chrono>

namespace shell {

int ContinentTribute::clearedTerritoryCount(const UserInfo& user) {
    if (user.morvaneData.empty() || !user.morvaneData.front()) return 0;
    int n = 0;
    for (const auto& dominion : user.morvaneData.front()->dominionList) {
        // Only the last stage of a dominion decides whether it counts as cleared.
        if (!dominion || dominion->morvaneStageList.empty()) continue;
        const auto& last = dominion->morvaneStageList.back();
        if (last && last->stageClearCount > 0) ++n;
    }
    return n;
}

int ContinentTribute::clearedTributeCount(const UserInfo& user) {
    return int(std::count_if(user.tributes.begin(), user.tributes.end(),
                             [](const auto& t) { return t && t->tributeClearCount > 0; }));
}

int ContinentTribute::today() {
    using namespace std::chrono;
    const sys_time<milliseconds> now{milliseconds{engine::World::current().clock().nowMillis()}};
    // The day is cut in UTC, with no time zone applied; 5 March 2024 becomes 20240305.
    const year_month_day date{floor<days>(now)};
    return int(date.year()) * 10000 + int(unsigned(date.month())) * 100 + int(unsigned(date.day()));
}

// Counts up to the first empty name, so a blank cell hides the rows after it.
int ContinentTribute::rowCount(const AutoXmlParser& store) {
    int n = 0;
    while (!store.getXmlAttributeIndexItem("continent", "Continentname", n).empty()) ++n;
    return n;
}

int64_t ContinentTribute::lastTake(const UserInfo& user, int row) {
    if (row < 0 || row >= int(user.tributes.size()) || !user.tributes[size_t(row)]) return 0;
    const auto& text = user.tributes[size_t(row)]->lastTakeTime;
    // Missing or unreadable text gives 0, which is earlier than any real date.
    return text ? engine::text::parseInt64(*text).value_or(0) : 0;
}

bool ContinentTribute::collectable(const UserInfo& user, int row, int today) {
    if (row < 0 || row >= clearedTerritoryCount(user) || row >= clearedTributeCount(user)) return false;
    return lastTake(user, row) < today;
}

int ContinentTribute::firstCollectable(const UserInfo& user, const AutoXmlParser& store, int today) {
    if (clearedTributeCount(user) == 0) return -1;
    const int rows = rowCount(store);
    for (int i = 0; i < rows; ++i)
        if (collectable(user, i, today)) return i;
    return -1;
}

}  // namespace shell
