#pragma once
// The body of the stage controller's routine "PillageSetUp" on a plunder map: the own side as in
// round 1 of the round set-up, the opponent's heroes (with their equipment and followers) on the
// ten enemy cells and its towers on the defence mounts, from the match the plunder search handed
// over (`worldmap::Pillage::DicPlunderHeros`, `DicPlunderMatchUser`). A deck cell naming a hero
// the opponent lacks is logged and skipped; without a match the stage ends at once, which closes
// the plunder map without posting anything.
#include "engine/Routine.h"
#include "shell/Char.h"
#include "shell/StatMap.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace battle {

class BattleStage;

class PlunderSetUp {
public:
    // The routine's body; it lives on the stage controller, which outlives it.
    static engine::Routine run(BattleStage& stage);

    // One opponent hero as the match describes it.
    struct Opponent {
        shell::Char record;          // character index ("index" + 1), level and stat points
        std::vector<int> items;      // 0 weapon, 1 armour, 2 to 4 accessories
        std::vector<int> followers;  // 100 or less: an empty slot
        shell::StatMap stats;
    };
    // The opponents and the defence deck of the match, none (logged) without a usable match.
    struct Match {
        std::vector<Opponent> heroes;
        std::vector<int> deck;
    };
    static std::optional<Match> readMatch();

    static constexpr int kEnemyCells = 10;
    static constexpr int kFirstMount = 41;
    static constexpr int kLastMount = 96;
    static constexpr float kTimerSeconds = 600;

private:
    // The opponent hero of enemy cell c from the pool, set up and placed; none when the cell is
    // empty or skipped. `waits` tells that its legacy animation went: the weapon comes next frame.
    static engine::GameObject* beginOpponent(BattleStage& stage, const Match& match, int cell, bool& waits,
                                             const Opponent*& hero);
    static void finishOpponent(BattleStage& stage, engine::GameObject& unit, const Opponent& hero, int cell);
    static void towers(BattleStage& stage, const Match& match);
    static void gaugesAndTimer(BattleStage& stage);
};

}  // namespace battle
