// The server's save files: the input's lines are the stored files in a fixed order (user,
// heroes, items, followers, realm, tributes, coupons, review; an empty line leaves that file
// missing). A new server starts on them and answers the reloads and a few changing requests,
// as a game start does.
#include "FuzzSandbox.h"
#include "FuzzServer.h"

#include "server/RecordKeys.h"

namespace {

const std::vector<std::string>& requests() {
    static const std::string K = server::kFixedUserKey;
    static const std::vector<std::string> r = {
        "GET user/info/" + K,
        "GET user/hero/" + K,
        "GET user/item/list/" + K,
        "GET user/follower/list/load",
        "GET user/morvane/load",
        "GET user/tribute/load",
        "PUT user/info/nickname/ nickname=Fuzz",
        "PUT user/tutorial/update/ index=3",
        "PUT user/battle/pos/ pos1=1&pos2=2&pos3=3&pos4=4&pos5=5&pos6=6&pos7=7&pos8=8&pos9=9",
        "POST user/folower/save/",
        "GET user/info/" + K,
    };
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::vector<std::pair<std::string, std::string>> files;
    auto lines = fuzz::splitLines(fuzz::asText(data, size));
    for (size_t i = 0; i < lines.size() && i < fuzz::kSaveFiles.size(); ++i)
        if (!lines[i].empty()) files.emplace_back(fuzz::kSaveFiles[i], std::string(lines[i]) + "\n");
    server::CLogicClients& server = fuzz::freshServer(files);
    for (auto& line : requests()) {
        auto r = fuzz::parseRequest(line);
        (void)server.simulate(r.path, r.method, r.form);
    }
    fuzz::checkRewrittenFiles(files);
    return 0;
}
