#pragma once
// What the round set-up sends a follower unit: its data index written with eight digits and its
// upgrade rate.
#include <string>
#include <utility>

namespace battle {

class FollowerParamInfo {
public:
    FollowerParamInfo() = default;
    FollowerParamInfo(std::string name, float evo) : name(std::move(name)), evo(evo) {}
    const std::string& Name() const { return name; }
    float Evo() const { return evo; }

private:
    std::string name;
    float evo = 0;
};

}  // namespace battle
