#include "battle_hud/ResultPost.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/Dominion.h"
#include "shell/Mission.h"
#include "shell/MorVane.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageSelect.h"

#include <memory>

namespace battle_hud {

namespace {

std::string formValue(const char* key) {
    const auto& form = worldmap::StageSelect::TempMapForm();
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

// The started stage's territory of the selected realm; none (logged) when the player state has no
// such realm or territory.
shell::Dominion* startedTerritory() {
    auto info = shell::UserData::userInfo;
    const int realm = shell::StageSelectMapUI::CurSelectMorvneIndex;
    const int territory = worldmap::StageSelect::CurKDindex - 1;
    if (info && realm >= 0 && realm < static_cast<int>(info->morvaneData.size()) && info->morvaneData[realm]) {
        const auto& dominions = info->morvaneData[static_cast<size_t>(realm)]->dominionList;
        if (territory >= 0 && territory < static_cast<int>(dominions.size()) && dominions[territory])
            return dominions[static_cast<size_t>(territory)].get();
    }
    ELOG_ERROR("battle result: no territory {} in realm {} of the player state", territory + 1, realm);
    return nullptr;
}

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
    post.raid = worldmap::Raid_Mgr::_Instance().Raid();
    post.stageName = worldmap::StageSelect::StageName;
    const std::string& sheet = worldmap::StageSelect::stageSetupSheetName;
    const std::string seconds = std::to_string(static_cast<int>(battleSeconds));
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
    if (shell::Dominion* territory = startedTerritory()) raiseCount(territory->morvaneStageList, stageName, "stage");
}

void ResultPost::bookMission() const {
    if (shell::Dominion* territory = startedTerritory()) raiseCount(territory->missionStageList, stageName, "mission");
}

// A tribute the player has no record of keeps no count; its victory still opens.
void ResultPost::bookTribute() const {
    const std::optional<int> parsed = engine::text::parseInt(stageName);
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
