#pragma once
// The client-side player state of the run. Start-up creates it empty; the game load fills it.
// Its records arrive with the player state; start-up only needs it to exist.
#include <cstdint>
#include <memory>

namespace shell {

class UserInfo {
public:
    static std::shared_ptr<UserInfo> Create();
};

}  // namespace shell
