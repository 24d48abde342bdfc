/*
 * Passes requests, save preparation and login on to functions installed at run time, which keeps
 * callers apart from the server's code. Until install and installAccount have run, calls log an
 * error, and request and login return an empty string.
 */
#include "shell/ServerLink.h"

#include "engine/Log.h"

namespace shell {

namespace {
ServerLink::Sender g_sender = nullptr;
ServerLink::Prepare g_prepare = nullptr;
ServerLink::LoginFn g_login = nullptr;
}

// Replaces the earlier sender; after a null one, request() logs its error again.
void ServerLink::install(Sender sender) { g_sender = sender; }

ServerLink::Sender ServerLink::installed() { return g_sender; }

std::string ServerLink::request(const std::string& path, Method method, const Form& form) {
    if (!g_sender) {
        ELOG_ERROR("no local server to ask for {} (method {})", path, static_cast<int>(method));
        return "";
    }
    return g_sender(path, method, form);
}

void ServerLink::installAccount(Prepare prepare, LoginFn login) {
    g_prepare = prepare;
    g_login = login;
}

void ServerLink::prepare() {
    if (!g_prepare) {
        ELOG_ERROR("no local server to prepare its save files");
        return;
    }
    g_prepare();
}

std::string ServerLink::login(const std::string& token, const std::string& id) {
    if (!g_login) {
        ELOG_ERROR("no local server to log in to");
        return "";
    }
    return g_login(token, id);
}

}  // namespace shell
