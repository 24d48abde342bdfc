#pragma once
// The detail popups of the stage panel's side icons: an enemy icon ("Mon_A".."C") opens its
// enemy, a mission reward icon ("Item_A".."C") its follower ("9905…") or item.
#include <array>
#include <string>

namespace engine {
class GameObject;
}

namespace worldmap {

class StageDetailPopups {
public:
    // `monIndex` / `rewordIndex`: the data indexes behind icons A to C. An empty icon does
    // nothing; an icon naming no index is logged.
    static void enemy(engine::GameObject* icon, const std::array<std::string, 3>& monIndex);
    static void reward(engine::GameObject* icon, const std::array<std::string, 3>& rewordIndex);

private:
    // The letter after `prefix` in an icon name ("Mon_B": 1); -1 when there is none in A..C.
    static int iconSlot(const std::string& name, const char* prefix);
};

}  // namespace worldmap
