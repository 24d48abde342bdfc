#pragma once
// The boss's place on its map: one of the two boss positions ("BattlePos/BossPos/1" or "2"),
// whose damage field ("Mapinfo/BossDamageField/1" or "2") is the only one on, so melee units strike
// the boss there and ranged units through its "DP" points.
#include <string>

namespace engine {
class Transform;
}

namespace battle {

class BossChar;

class BossPosition {
public:
    explicit BossPosition(BossChar& boss) : boss(boss) {}

    // `bossPosMove`: leaves position `bossPos` (its field off) for position n (its field on, the
    // boss parented there); 0 leaves the field without a new position.
    void move(int n);
    // A part of "BattleMapRoot" by path, none without either.
    static engine::Transform* mapPart(const std::string& path);

private:
    BossChar& boss;
};

}  // namespace battle
