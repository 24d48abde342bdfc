/*
 * Answers the plain account and reload requests against the shared CLogicClients records. Handlers
 * that change the user record alter it in memory first and then write it out, so the file follows
 * memory. The reload handlers hand straight over to RecordReload or MorvaneProgress, whose text
 * becomes the reply.
 */
#include "server/BasicRoutes.h"

#include "server/JsonFields.h"
#include "server/MorvaneProgress.h"
#include "server/RecordReload.h"
#include "engine/Log.h"
#include "engine/Json.h"

#include <algorithm>
#include <array>

namespace server {

namespace routes {

std::string userInfo(CLogicClients& s, const Request&) { return RecordReload::user(s); }

std::string nickname(CLogicClients& s, const Request& r) {
    s.userinfo.nickname = r.form.text("nickname");
    s.writeUserInfo();
    return "1";
}

std::string memberReg(CLogicClients& s, const Request&) {
    s.writeUserInfo();
    std::string reply = jsonf::render(engine::Json{{"key", s.userinfo.key}});
    ELOG_INFO("member registration: {}", reply);
    return reply;
}

std::string tutorialUpdate(CLogicClients& s, const Request& r) {
    int step = r.form.integer("index");
    auto& done = s.userinfo.tutorialInfos;
    // A step is kept once: with {1, 2} held, index 2 changes nothing and index 3 gives {1, 2, 3}.
    // The record is written either way.
    if (std::find(done.begin(), done.end(), step) == done.end()) done.push_back(step);
    s.writeUserInfo();
    return "1";
}

std::string battlePosition(CLogicClients& s, const Request& r) {
    static const std::array<std::string, 9> keys = {"pos1", "pos2", "pos3", "pos4", "pos5",
                                                    "pos6", "pos7", "pos8", "pos9"};
    std::vector<int> cells;
    cells.reserve(keys.size());
    // Cell 0 takes pos1 and cell 8 takes pos9; the old formation stays in place until all nine are
    // read.
    for (auto& k : keys) cells.push_back(r.form.integer(k));
    s.userinfo.battlePosition = cells;
    s.writeUserInfo();
    return jsonf::render(engine::Json(cells));
}

std::string followerReload(CLogicClients& s, const Request&) { return RecordReload::followers(s); }
std::string morvaneReload(CLogicClients& s, const Request&) { return MorvaneProgress::reload(s); }
std::string tributeReload(CLogicClients& s, const Request&) { return RecordReload::tributes(s); }
std::string heroReload(CLogicClients& s, const Request&) { return RecordReload::heroes(s); }
std::string itemReload(CLogicClients& s, const Request&) { return RecordReload::items(s); }

std::string followerSave(CLogicClients& s, const Request&) {
    // This writer leaves followinfo filled, while writeFollowerList empties it.
    s.rewriteFollowerList();
    return "";
}

}  // namespace routes

}  // namespace server
