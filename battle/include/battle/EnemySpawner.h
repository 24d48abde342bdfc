#pragma once
// Places a round's enemies for the stage controller: castle weapons, towers and monsters with
// their unit groups, at once at set-up or when a timed wave is released. An entry code is an
// eight-digit data index: '9' as its fourth character makes a castle weapon, else '9' as its
// fifth an event monster, else a normal monster. A code without a row, a template or a position
// is logged with the sheet, key and column, and that slot is skipped.
#include <string>

namespace engine {
class GameObject;
class Transform;
}

namespace battle {

class BattleStage;
class BossChar;

class EnemySpawner {
public:
    explicit EnemySpawner(BattleStage& stage) : stage(stage) {}

    static bool isCastleWeapon(const std::string& code) { return code.size() > 3 && code[3] == '9'; }
    static bool isEventMonster(const std::string& code) { return code.size() > 4 && code[4] == '9'; }

    // The entry of slot s: a castle weapon at "MovePosEnumy" + p, or a monster group. A timed
    // entry's units get "barSpriteCharSet" true and a monster starts at its move target.
    bool spawn(int slot, const std::string& code, int extra, bool timed);
    // A tower on mount j of "BattlePos/WeaponPos/WP"; a plunder map's towers show no bar.
    bool tower(int mount, const std::string& code, engine::Transform& at, bool withBar = true);

private:
    engine::GameObject* castleWeapon(const std::string& code, const std::string& name);
    bool castleWeaponAt(int slot, const std::string& code, bool timed);
    bool monster(int slot, const std::string& code, int extra, bool timed);
    void placeOnBossMount(engine::GameObject& unit);
    void enterBoss(BossChar& boss, const std::string& name);

    BattleStage& stage;
};

}  // namespace battle
