#pragma once
// How the shell reaches the local game server, which links the shell and so cannot be linked by
// it: the server's library installs its request function when it registers. Without one a request
// answers "" and is logged.
#include <string>
#include <utility>
#include <vector>

namespace shell {

class ServerLink {
public:
    // The key of the single local user; paths of its own records end with it.
    static constexpr const char* kUserKey = "3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836";
    // The same numbers as the server's methods.
    enum class Method { GET = 0, POST = 2, PUT = 3, DELETE = 4 };
    using Form = std::vector<std::pair<std::string, std::string>>;
    using Sender = std::string (*)(const std::string& path, Method method, const Form& form);

    static void install(Sender sender);
    static Sender installed();
    static std::string request(const std::string& path, Method method, const Form& form = {});

    // The server's start-up and login, installed with the sender: `prepare` writes the missing
    // save files and reads them in, `login` answers the local user's key. Without a server
    // `prepare` logs and does nothing and `login` answers "".
    using Prepare = void (*)();
    using LoginFn = std::string (*)(const std::string& token, const std::string& id);
    static void installAccount(Prepare prepare, LoginFn login);
    static void prepare();
    static std::string login(const std::string& token, const std::string& id);
};

}  // namespace shell
