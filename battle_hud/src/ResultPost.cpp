/*
 * Reports a finished battle to the server and counts the clear in the local player state.
 * fromLaunch sorts the current launch into story, tribute or mission and gathers the request path,
 * the form and the keys of the local record; send makes the request and hands back the raw reply;
 * book raises the matching record's clear count. book does not look at the reply, so whether to
 * call it is up to the caller.
 */
#include "battle_hud/ResultPost.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/Dominion.h"
#include "shell/Mission.h"
#include "shell/MorVane.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/Stage.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "battle/BattleHudLink.h"
#include "worldmap/Launch.h"

#include <memory>

namespace battle_hud {

namespace {

// The started stage's territory of the selected realm; none (logged) when the player state has no
// such realm or territory.
shell::Dominion* startedTerritory(int realm, int number) {
    // The territory number counts from 1 while the list counts from 0, so number 3 is
    // dominionList[2] and 0 is refused; realm is already a list index. The result still belongs to
    // the player state, so use it at once and do not keep it.
    auto info = shell::UserData::userInfo;
    const int territory = number - 1;
    if (info && realm >= 0 && realm < static_cast<int>(info->morvaneData.size()) && info->morvaneData[realm]) {
        const auto& dominions = info->morvaneData[static_cast<size_t>(realm)]->dominionList;
        if (territory >= 0 && territory < static_cast<int>(dominions.size()) && dominions[territory])
            return dominions[static_cast<size_t>(territory)].get();
    }
    ELOG_ERROR("battle result: no territory {} in realm {} of the player state", territory + 1, realm);
    return nullptr;
}

// Works on story and mission lists alike, as long as their entries have stageIndex and
// stageClearCount. The first entry with the stage's index is raised and the search ends.
template <class List>
void raiseCount(const List& stages, const std::string& stage, const char* what) {
    for (const auto& s : stages)
        if (s && s->stageIndex == stage) {
            ++s->stageClearCount;
            ELOG_INFO("battle result: {} {} cleared {} time(s)", what, stage, s->stageClearCount);
            return;
        }
    ELOG_ERROR("battle result: no {} record {} in the started territory; no count changes", what, stage);
}

}  // namespace

ResultPost ResultPost::fromLaunch(float battleSeconds) {
    ResultPost post;
    const worldmap::Launch& launch = battle::BattleHudLink::currentLaunch();
    auto formValue = [&launch](const char* key) { return launch.formValue(key); };
    post.raid = launch.raid;
    post.stageName = launch.stageName;
    post.realm = launch.realm;
    post.territory = launch.territory;
    const std::string& sheet = launch.setupSheet;
    // Whole seconds, cut off rather than rounded: 83.9 is sent as "83".
    const std::string seconds = std::to_string(static_cast<int>(battleSeconds));
    // A raid posts as story whatever sheet it was set up from; a sheet matching neither name falls
    // through to mission.
    if (sheet == "morvanestagesetup" || post.raid) {
        post.kind = Kind::Story;
        post.path = shell::requestpath::kStageResult;
        post.form = {{"k_idx", formValue("k_idx")}, {"d_idx", formValue("d_idx")}, {"s_idx", formValue("s_idx")}};
    } else if (sheet == "tributestagesetup") {
        post.kind = Kind::Tribute;
        post.path = shell::requestpath::kTributeResult;
        post.form = {{"s_idx", formValue("s_idx")}};
    } else {
        post.kind = Kind::Mission;
        post.path = shell::requestpath::kMissionResult;
        post.form = {{"k_idx", formValue("k_idx")}, {"m_idx", formValue("m_idx")}, {"s_idx", formValue("s_idx")}};
    }
    post.form.emplace_back("c_time", seconds);
    return post;
}

std::string ResultPost::send() const {
    std::string reply = shell::ServerLink::request(path, shell::ServerLink::Method::PUT, form);
    ELOG_INFO("battle result: {} answered {} characters", path, reply.size());
    return reply;
}

void ResultPost::book() const {
    switch (kind) {
    case Kind::Story:
        // A raid shares the story's request but leaves its stage records alone.
        if (!raid) bookStory();
        break;
    case Kind::Tribute:
        bookTribute();
        break;
    case Kind::Mission:
        bookMission();
        break;
    }
}

void ResultPost::bookStory() const {
    if (shell::Dominion* started = startedTerritory(realm, territory)) raiseCount(started->morvaneStageList, stageName, "stage");
}

void ResultPost::bookMission() const {
    if (shell::Dominion* started = startedTerritory(realm, territory)) raiseCount(started->missionStageList, stageName, "mission");
}

// A tribute the player has no record of keeps no count; its victory still opens.
void ResultPost::bookTribute() const {
    const std::optional<int> parsed = engine::text::parseInt(stageName);
    // The 0 is a mere filler: the loop needs a successful parse, so a bad name cannot raise a
    // tribute with index 0.
    const int index = parsed.value_or(0);
    auto info = shell::UserData::userInfo;
    if (parsed && info)
        for (const auto& t : info->tributes)
            if (t && t->tributeIndex == index) {
                ++t->tributeClearCount;
                ELOG_INFO("battle result: tribute {} cleared {} time(s)", index, t->tributeClearCount);
                return;
            }
    ELOG_WARN("battle result: no tribute record {}; no count changes", stageName);
}

}  // namespace battle_hud
