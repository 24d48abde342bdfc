// The request dispatcher: a new account answers the input's requests, one a line
// ("METHOD PATH KEY=VALUE&KEY=VALUE"; any other method word still picks one of the four).
#include "FuzzSandbox.h"
#include "FuzzServer.h"

namespace {
constexpr size_t kMaxRequests = 64;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    server::CLogicClients& server = fuzz::freshServer();
    auto lines = fuzz::splitLines(fuzz::asText(data, size));
    for (size_t i = 0; i < lines.size() && i < kMaxRequests; ++i) {
        auto r = fuzz::parseRequest(lines[i]);
        (void)server.simulate(r.path, r.method, r.form);
    }
    fuzz::checkRewrittenFiles({});
    return 0;
}
