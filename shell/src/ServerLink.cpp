#include "shell/ServerLink.h"

#include "engine/Log.h"

namespace shell {

namespace {
ServerLink::Sender g_sender = nullptr;
}

void ServerLink::install(Sender sender) { g_sender = sender; }

ServerLink::Sender ServerLink::installed() { return g_sender; }

std::string ServerLink::request(const std::string& path, Method method, const Form& form) {
    if (!g_sender) {
        ELOG_ERROR("no local server to ask for {} (method {})", path, static_cast<int>(method));
        return "";
    }
    return g_sender(path, method, form);
}

}  // namespace shell
