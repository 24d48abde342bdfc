#include "server/Module.h"

#include "server/CLogicClients.h"
#include "shell/ServerLink.h"
#include "engine/Describe.h"
#include "shell/Module.h"

namespace server {

namespace {
// The shell's screens reach the server through this.
std::string answerShell(const std::string& path, shell::ServerLink::Method method, const shell::ServerLink::Form& form) {
    Form f;
    for (auto& [key, value] : form) f.add(key, value);
    return CLogicClients::Instance()->simulate(path, static_cast<CLogicClients::HTTPMethod>(method), f);
}
void prepareServer() { CLogicClients::Instance()->init(); }

std::string loginServer(const std::string& token, const std::string& id) {
    return CLogicClients::Instance()->login(token, id);
}
}  // namespace

void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    shell::registerTypes();
    engine::registerComponent<server::CLogicClients>("CLogicClients");
    shell::ServerLink::install(answerShell);
    shell::ServerLink::installAccount(prepareServer, loginServer);
}

}  // namespace server
