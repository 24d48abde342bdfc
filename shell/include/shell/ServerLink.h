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
    // The same numbers as the server's methods.
    enum class Method { GET = 0, POST = 2, PUT = 3, DELETE = 4 };
    using Form = std::vector<std::pair<std::string, std::string>>;
    using Sender = std::string (*)(const std::string& path, Method method, const Form& form);

    static void install(Sender sender);
    static Sender installed();
    static std::string request(const std::string& path, Method method, const Form& form = {});
};

}  // namespace shell
