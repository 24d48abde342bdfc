/*
 * Asks the server to start a launch and takes the gold per round from its reply. send picks path,
 * form and reply key by the launch's set-up sheet, roundRates turns the reply into a list of
 * integers, and dropMissingRounds then cleans up a tribute's rounds. The Launch passed in carries
 * both input and result, and its rounds and gold change only once the reply has been accepted.
 */
#include "StartRequest.h"

#include "PanelWidgets.h"

#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "shell/PublicPopup.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "worldmap/Launch.h"
#include "worldmap/StageSelect.h"

#include <map>

namespace worldmap {

namespace {

constexpr const char* kFailedText = "통신 실패";

}  // namespace

std::optional<std::vector<int>> StartRequest::roundRates(const std::string& reply, const char* key) {
    std::string error;
    auto json = engine::parseJson(reply, &error);
    if (!json || !json->is_object() || !json->contains(key) || !(*json)[key].is_array()) {
        // The parser's message is logged if there is one; a reply that parsed but has the wrong
        // shape is logged itself.
        ELOG_ERROR("stage launch: the start reply has no list \"{}\" ({})", key, error.empty() ? reply : error);
        return std::nullopt;
    }
    std::vector<int> rates;
    for (const auto& v : (*json)[key]) {
        // One value that is no integer rejects the whole list, since skipping it would shift the
        // later gold onto the wrong rounds. An empty list is accepted.
        if (!v.is_number_integer()) {
            ELOG_ERROR("stage launch: \"{}\" of the start reply holds a value that is no integer: {}", key, v.dump());
            return std::nullopt;
        }
        rates.push_back(v.get<int>());
    }
    return rates;
}

void StartRequest::dropMissingRounds(std::vector<std::string>& rounds, std::vector<int>& coins) {
    std::vector<std::string> keptRounds;
    std::vector<int> keptCoins;
    for (size_t i = 0; i < rounds.size(); ++i) {
        if (rounds[i] == "-1") continue;
        keptRounds.push_back(rounds[i]);
        // The bounds check allows for fewer gold values than rounds. Rounds "5", "-1", "7" with
        // gold 10, 20, 30 become "5", "7" with 10, 30.
        if (i < coins.size()) keptCoins.push_back(coins[i]);
    }
    rounds = std::move(keptRounds);
    coins = std::move(keptCoins);
}

bool StartRequest::send(Launch& launch, bool leadHomeOnFail) {
    using panel::cell;
    const int realm = launch.realm;
    const int kd = launch.territory;
    const std::string& stage = launch.stageName;
    shell::ServerLink::Form form;
    // Path and key start out as those of a mission, which the last branch relies on; the other two
    // branches replace them.
    const char* path = shell::requestpath::kMissionStart;
    const char* rateKey = "missionRoundRate";
    if (launch.setupSheet == StageSelect::kStorySheet) {
        form = {{"k_idx", cell("morvaneinfo", "imorvaneindex", realm)},
                {"d_idx", cell("territoryinfo", "iterritoryindex", kd + 7 * realm - 1)},
                {"s_idx", stage}};
        path = shell::requestpath::kStageStart;
        rateKey = "stageRoundRate";
    } else if (launch.setupSheet == StageSelect::kTributeSheet) {
        form = {{"s_idx", stage}};
        path = shell::requestpath::kTributeStart;
        rateKey = "tributeRoundRate";
    } else {
        form = {{"k_idx", cell("morvaneinfo", "imorvaneindex", realm)},
                {"m_idx", cell("missionlist", "imorvanemap", kd - 1)},
                {"s_idx", stage}};
    }
    // The form is stored before the request goes out, so the launch holds it even when the start
    // fails.
    launch.form = std::map<std::string, std::string>(form.begin(), form.end());
    const std::string reply = shell::ServerLink::request(path, shell::ServerLink::Method::PUT, form);
    std::optional<std::vector<int>> rates;
    // A reply of at most one character counts as a failure and is not parsed; rates then stays
    // unset, just as after a reply roundRates rejects.
    if (reply.size() > 1) rates = roundRates(reply, rateKey);
    if (!rates) {
        ELOG_WARN("stage launch: stage {} was not started ({} answered \"{}\")", stage, path, reply);
        if (leadHomeOnFail)
            shell::PublicPopup::okPopupOpen(panel::text(kFailedText),
                                            shell::CustomDelegate([] { if (StageSelect::leadHome) StageSelect::leadHome(); }), nullptr);
        else shell::PublicPopup::okPopupOpen(panel::text(kFailedText));
        return false;
    }
    launch.roundCoins = std::move(*rates);
    // This has to follow the assignment above, because rounds and gold are matched by position and
    // must be thinned out together.
    if (launch.setupSheet == StageSelect::kTributeSheet) dropMissingRounds(launch.rounds, launch.roundCoins);
    ELOG_INFO("stage launch: stage {} started, {} round(s)", stage, launch.rounds.size());
    return true;
}

}  // namespace worldmap
