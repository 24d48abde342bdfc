#include "server/Module.h"

#include "server/CLogicClients.h"
#include "shell/ServerLink.h"
#include "engine/Describe.h"

namespace server {

namespace {
// The shell's screens reach the server through this.
std::string answerShell(const std::string& path, shell::ServerLink::Method method, const shell::ServerLink::Form& form) {
    Form f;
    for (auto& [key, value] : form) f.add(key, value);
    return CLogicClients::Instance()->simulate(path, static_cast<CLogicClients::HTTPMethod>(method), f);
}
}  // namespace

void registerTypes() {
    engine::registerComponent<server::CLogicClients>("CLogicClients");
    shell::ServerLink::install(answerShell);
}

}  // namespace server
