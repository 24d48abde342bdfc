/*
 * Builds the URLs of the ranking service, sends them and turns the replies into entries. A caller
 * gets a URL from one of the Ranking overloads and gives it to request together with one of the
 * set methods as the parser. Those methods end in setUser or setList, which fill a local result
 * and assign it only once the whole reply has been accepted. Leagues are not part of the reply;
 * they are worked out from the score with the content sheet "plunder". The single instance holds
 * the results, so each good reply replaces the one before it.
 */
#include "online/Leaderboard_Mgr.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/net/HttpGet.h"
#include "shell/AutoXmlParser.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace online {

namespace {

const char* kDefaultBase = "https://ranking.morvane.invalid/ranking/v3/api/";
// 2015-01-01 00:00 in the clock's form: milliseconds since 1970-01-01 00:00 of the local calendar.
constexpr int64_t kEpoch2015Millis = 1420070400000LL;

// The base must end in a slash, because prefix appends "appkey/" directly to it.
std::string baseUrl() {
    std::string base = engine::World::current().settings().getString("rankingBaseUrl", kDefaultBase);
    // Plain HTTP only to this machine; everything else goes over verified HTTPS.
    using engine::text::startsWith;
    // The colon or slash after the loopback address is part of the test; without it, a longer host
    // name that merely begins with the same digits would pass.
    if (startsWith(base, "https://") || startsWith(base, "http://127.0.0.1:") || startsWith(base, "http://127.0.0.1/"))
        return base;
    ELOG_ERROR("ranking: the base URL \"{}\" is not HTTPS; the default is used", base);
    return kDefaultBase;
}

// Gives an empty string while there is no user info or no player name yet.
std::string ownNickname() {
    const auto& info = shell::UserData::userInfo;
    return info && info->player_name ? *info->player_name : std::string();
}

// A whole number given as a JSON number or as its text, within the range of a rank or a score.
// Both forms are read by the engine's whole-number reader, a JSON number from its written form,
// so a number beyond the range is refused rather than cut to it (18446744073709551615 is no -1).
std::optional<int> number(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    // A JSON number with a fraction, such as 12.0, is neither a whole number nor a string and ends
    // up as nullopt, like a missing key.
    if (it->is_number_integer()) return engine::text::parseInt(it->dump());
    if (!it->is_string()) return std::nullopt;
    return engine::text::parseInt(it->get_ref<const std::string&>());
}

// The value a reply gives for `key` as the log shows it ("none" when it is missing).
std::string shown(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? "none" : it->dump();
}

// A number is accepted as well and kept in its written form, so a user id of 12345 becomes
// "12345".
std::optional<std::string> text(const engine::Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return std::nullopt;
}

// Logs the reason itself, with what naming the kind of reply, so callers only need to return
// false.
std::optional<engine::Json> parseObject(const std::string& reply, const char* what) {
    std::string error;
    auto json = engine::parseJson(reply, &error);
    if (!json) {
        ELOG_ERROR("ranking: the {} reply is not JSON: {}", what, error);
        return std::nullopt;
    }
    if (!json->is_object()) {
        ELOG_ERROR("ranking: the {} reply is not a JSON object", what);
        return std::nullopt;
    }
    return json;
}

}  // namespace

Leaderboard_Mgr& Leaderboard_Mgr::_Instance() {
    static Leaderboard_Mgr instance;
    return instance;
}

int64_t Leaderboard_Mgr::UnixTime() {
    const int64_t elapsed = engine::World::current().clock().nowMillis() - kEpoch2015Millis;
    // The default rounding mode sends a half to the even neighbour.
    _nUnixtime = static_cast<int64_t>(std::nearbyint(static_cast<double>(elapsed) / 1000.0));
    return _nUnixtime;
}

// The common start of both kinds of URL. maskedUrl looks for the literal "appkey/" written here,
// so the two must change together or the key would show up in the log.
std::string Leaderboard_Mgr::prefix(E_LEADERBOARD_TYPE eFactors) const {
    auto& settings = engine::World::current().settings();
    // Each ranking is its own board at the service.
    const int factor = eFactors == E_LEADERBOARD_TYPE::LT_RANKING ? settings.getInt("rankingFactorFame", 1)
                                                                   : settings.getInt("rankingFactorPlunder", 0);
    return baseUrl() + "appkey/" + settings.getString("rankingAppKey") + "/factors/" + std::to_string(factor);
}

std::string Leaderboard_Mgr::Ranking(E_LEADERBOARD_TYPE eFactors, int nStart, int nSize) {
    return prefix(eFactors) + "/rank-infos?transactionid=" + std::to_string(UnixTime()) +
           "&ispast=false&start=" + std::to_string(nStart) + "&size=" + std::to_string(nSize);
}

// The nickname is escaped because it forms a path segment: a slash in it becomes %2F and does not
// split the path. Only the masked form of the URL is logged, while the caller gets the real one.
std::string Leaderboard_Mgr::Ranking(E_LEADERBOARD_TYPE eFactors, const std::string& strNick, bool bPast) {
    const std::string nick = strNick.empty() ? ownNickname() : strNick;
    std::string url = prefix(eFactors) + "/users/" + escape(nick) + "/rank-info?transactionid=" +
                      std::to_string(UnixTime());
    if (bPast) url += "&ispast=true";
    cutscenes::RN_Mgr::SystemLog("--- Leaderboard Url : " + maskedUrl(url));
    return url;
}

std::string Leaderboard_Mgr::escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned, since a negative char would be invalid for isalnum and
    // would give a wrong index after the shift. Text is escaped byte by byte: a space becomes %20,
    // and a two-byte UTF-8 letter such as C3 A9 becomes %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Leaderboard_Mgr::maskedUrl(const std::string& url) {
    const auto at = url.find("appkey/");
    if (at == std::string::npos) return url;
    const auto keyStart = at + 7;
    const auto keyEnd = url.find('/', keyStart);
    return url.substr(0, keyStart) + "***" + (keyEnd == std::string::npos ? "" : url.substr(keyEnd));
}

// Reads one player's record into a fresh LeaderboardInfo, so nothing of the old entry survives a
// good reply, and a bad one returns before target is touched.
bool Leaderboard_Mgr::setUser(const std::string& reply, LeaderboardInfo& target, const std::string& noRankId,
                              bool withLeague) {
    auto json = parseObject(reply, "user rank");
    if (!json) return false;
    const auto factor = number(*json, "factor");
    if (!factor) {
        ELOG_ERROR("ranking: the user rank reply has no whole number \"factor\" in range (factor {})",
                   shown(*json, "factor"));
        return false;
    }
    LeaderboardInfo info;
    // A factor of 0 is taken as a player without a rank: rank and score stay 0, the id comes from
    // noRankId, and the reply's other fields are not looked at.
    if (*factor == 0) {
        info.UserId(noRankId);
    } else {
        const auto rank = number(*json, "rank");
        const auto score = number(*json, "score");
        auto user = text(*json, "userId");
        if (!rank || !score || !user) {
            ELOG_ERROR("ranking: the user rank reply lacks a whole number \"rank\" or \"score\" in range or a "
                       "\"userId\" (rank {}, score {}, userId {})",
                       shown(*json, "rank"), shown(*json, "score"), shown(*json, "userId"));
            return false;
        }
        info.Rank(*rank);
        info.Score(*score);
        info.UserId(std::move(*user));
    }
    // Runs for an unranked player too, who gets the league of score 0. Without withLeague the
    // record keeps the default, PL_ROOKIE.
    if (withLeague) info.League(ChkPlunderLeague(info.Score()));
    target = std::move(info);
    return true;
}

bool Leaderboard_Mgr::setUserRanking(const std::string& reply) {
    return setUser(reply, _UserRanking, ownNickname(), true);
}

bool Leaderboard_Mgr::setUserPlunderRanking(const std::string& reply) {
    return setUser(reply, _UserPlunderRanking, ownNickname(), false);
}

// A good reply replaces the whole record, user id included, so a name given to PlunderInfoUserId
// lasts only if it is set after this call.
bool Leaderboard_Mgr::setPlunderRanking(const std::string& reply) { return setUser(reply, _PlunderInfo, "", true); }

// Reads all the rows or none: one bad row returns false and the earlier list stays. A missing or
// misshapen list still counts as success and empties the target.
bool Leaderboard_Mgr::setList(const std::string& reply, std::vector<LeaderboardInfo>& target, bool plunder) {
    auto json = parseObject(reply, "rank list");
    if (!json) return false;
    std::vector<LeaderboardInfo> list;
    auto rows = json->find("userRankInfoList");
    // The order matters: the end check guards the dereference, and the array check comes before
    // the walk over the elements. An empty array passes and gives an empty list.
    const bool objects = rows != json->end() && rows->is_array() &&
                         std::all_of(rows->begin(), rows->end(), [](const engine::Json& r) { return r.is_object(); });
    // A list of another shape is read as no entries.
    if (objects) {
        for (const auto& row : *rows) {
            const auto rank = number(row, "rank");
            const auto score = number(row, "score");
            auto user = text(row, "userId");
            if (!rank || !score || !user) {
                ELOG_ERROR("ranking: a rank list entry lacks a whole number \"rank\" or \"score\" in range or a "
                           "\"userId\" (rank {}, score {}, userId {}); the reply is not read",
                           shown(row, "rank"), shown(row, "score"), shown(row, "userId"));
                return false;
            }
            LeaderboardInfo info;
            info.Rank(*rank);
            info.Score(*score);
            // In the plunder list a plus sign in a name stands for a space, and the league is left
            // at its default; the other list keeps names as they are and works out the league.
            if (plunder) {
                std::replace(user->begin(), user->end(), '+', ' ');
            } else {
                info.League(ChkPlunderLeague(*score));
            }
            info.UserId(std::move(*user));
            list.push_back(std::move(info));
        }
    }
    target = std::move(list);
    return true;
}

bool Leaderboard_Mgr::setRankingLst(const std::string& reply) { return setList(reply, _lstRanking, false); }

bool Leaderboard_Mgr::setPlunderRankingLst(const std::string& reply) {
    return setList(reply, _lstPlunderRanking, true);
}

// The first row whose maximum reaches the score decides, so the rows must be in ascending order.
// With maxima 100, 200, 300, 400 and 500, a score of 100 gives league 0, 101 gives 1, and 401 or
// more gives 4.
E_PLUNDER_LEAGUE Leaderboard_Mgr::ChkPlunderLeague(int nScore) const {
    if (!shell::AutoXmlParser::Instance) return E_PLUNDER_LEAGUE::PL_ROOKIE;
    const auto& maxima = shell::AutoXmlParser::Instance->getSheetAttributeList("plunder", "ifamemax");
    if (maxima.empty()) return E_PLUNDER_LEAGUE::PL_ROOKIE;
    // Caps the index at both the sheet and the enum: three rows give 2, so no score gets past
    // PL_MAJOR, and rows beyond the fifth are ignored. The last row's maximum is never read, as
    // that league has no upper limit.
    const int last = std::min(static_cast<int>(maxima.size()) - 1, static_cast<int>(E_PLUNDER_LEAGUE::PL_PREMIER));
    for (int i = 0; i < last; ++i) {
        const auto& cell = maxima[i];
        const std::optional<int> max = engine::text::parseInt(cell);
        if (!max) {
            // Only a cell the loop reaches is checked, so a bad row goes unnoticed while scores
            // match an earlier one.
            ELOG_ERROR("content error: \"plunder\" row {} \"ifamemax\" \"{}\" is not a number", i, cell);
            return E_PLUNDER_LEAGUE::PL_ROOKIE;
        }
        if (*max >= nScore) return static_cast<E_PLUNDER_LEAGUE>(i);
    }
    // Above every row before the last: the last row's league.
    return static_cast<E_PLUNDER_LEAGUE>(last);
}

// The arguments are taken by value because the routine is suspended while it waits, and references
// to a caller's temporaries would dangle by then. Whatever the callbacks capture must live until
// the reply arrives. parse must be callable, while onDone and onFail may be empty.
engine::Routine Leaderboard_Mgr::request(std::string url, std::function<bool(const std::string&)> parse,
                                         std::function<void()> onDone,
                                         std::function<void(const std::string&)> onFail) {
    const double timeout = engine::World::current().settings().getFloat("rankingTimeout", 10);
    auto get = engine::net::HttpGet::start(url, timeout);
    // Suspends here until the operation has finished; everything below, parsing included, runs
    // after the routine resumes.
    co_await engine::wait::operation(get);
    std::string reason;
    if (!get->ok()) {
        // The service out of reach is no fault of the game: the player is told, the log warns.
        reason = get->error();
        ELOG_WARN("ranking: the request {} failed: {}", maskedUrl(url), reason);
    } else if (!parse(get->body())) {
        reason = "the reply could not be read";
        ELOG_ERROR("ranking: the request {} failed: {}", maskedUrl(url), reason);
    }
    // An empty reason marks success, which is why each failure above sets one. Exactly one of the
    // two callbacks is considered, so a caller never gets both.
    if (reason.empty()) {
        if (onDone) onDone();
        co_return;
    }
    if (onFail) onFail(reason);
}

}  // namespace online
