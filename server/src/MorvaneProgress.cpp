/*
 * Creates, loads and rates the player's progress through the realms, which is kept in its own save
 * file and in s.morvaneinfo. reload is the tolerant way in: it writes a fresh first realm when the
 * file is missing or can't be loaded, then reads it through load. Star ratings are worked out from
 * the clear times and the stage sheet on every load, not taken from the file.
 */
#include "server/MorvaneProgress.h"

#include "server/CLogicClients.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "engine/Json.h"

namespace server {

namespace {
constexpr int kFirstRealm = 12010001;
constexpr int kFirstTerritory = 12011001;
constexpr int kFirstMission = 511001;
constexpr int kMissions = 7;
}  // namespace

void MorvaneProgress::write(CLogicClients& s, int realm) {
    // Realms count from 0 and their territories lie 1000 apart: realm 2 gets territory 12013001
    // and realm index 12010003.
    int territory = kFirstTerritory + 1000 * realm;
    int first = ServerSheets::intWhere("territoryinfo", "iterritoryindex", territory, "istagemin");
    int last = ServerSheets::intWhere("territoryinfo", "iterritoryindex", territory, "istagemax");
    DefinedUserMorvane opened(kFirstRealm + realm);
    dominion d(territory, 1);
    // Both ends of the range are included, so a range from 5 to 8 gives four stages.
    for (int stage = first; stage <= last; ++stage) d.morvaneStageList.emplace_back(stage, 0, 0);
    for (int m = 0; m < kMissions; ++m) d.missionStageList.emplace_back(kFirstMission + m, 0, 0, 0);
    opened.dominionList.push_back(std::move(d));
    s.morvaneinfo.push_back(std::move(opened));
    s.rewriteMorvneList();
    // The list in memory is empty after this call; load has to run before the new progress can be
    // used.
    s.morvaneinfo.clear();
}

int MorvaneProgress::stars(int stageIndex, int clearTime) {
    // A clear time of 0 means not cleared, and needs no sheet lookup.
    if (clearTime == 0) return 0;
    int time1 = ServerSheets::intWhere("morvanestagesetup", "istageindex", stageIndex, "itime1");
    int time2 = ServerSheets::intWhere("morvanestagesetup", "istageindex", stageIndex, "itime2");
    // Both limits are inclusive. With limits of 60 and 90, a time of 60 gives three stars, 75
    // gives two and 91 gives one.
    if (clearTime <= time1) return 3;
    if (clearTime <= time2) return 2;
    return 1;
}

std::string MorvaneProgress::load(CLogicClients& s) {
    auto loaded = s.saves().readJson(savefile::Morvane, SaveFolder::Shape::Array);
    if (!loaded) throw FileFormatError(std::string(savefile::Morvane) + " is missing");
    // Filled apart from s.morvaneinfo, which is replaced only after the entries have been read and
    // rated. An error on the way leaves the old list in place.
    std::vector<DefinedUserMorvane> list;
    try {
        for (auto& o : *loaded->json) list.push_back(DefinedUserMorvane::fromJson(o));
    } catch (const FileFormatError& e) {
        s.saves().keepAside(savefile::Morvane, e.what());
        throw FileFormatError(std::string(savefile::Morvane) + ": " + e.what());
    }
    for (auto& realm : list)
        for (auto& territory : realm.dominionList)
            for (auto& stage : territory.morvaneStageList) stage.stageStar = stars(stage.stageIndex, stage.stageClearTime);
    s.morvaneinfo = std::move(list);
    // The text as it was read, so the ratings computed above are not in it.
    return loaded->text;
}

std::string MorvaneProgress::reload(CLogicClients& s) {
    // A file that cannot be loaded is kept aside by `load`, and then counts as missing.
    for (int attempt = 0;; ++attempt) {
        if (!s.saves().readJson(savefile::Morvane, SaveFolder::Shape::Array)) {
            // The old list is set aside so that the new file starts from an empty one; it comes
            // back if the sheets can't supply the first realm.
            auto held = std::move(s.morvaneinfo);
            s.morvaneinfo.clear();
            try {
                write(s, 0);
            } catch (const SheetError&) {
                s.morvaneinfo = std::move(held);
                throw;
            }
        }
        try {
            return load(s);
        } catch (const FileFormatError&) {
            // The first failure leads to another round, where the file kept aside counts as
            // missing and a fresh one is written. If that can't be loaded either, the error goes
            // to the caller, which also ends the loop.
            if (attempt > 0) throw;
        }
    }
}

}  // namespace server
