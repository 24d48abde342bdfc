#pragma once
// The result screen's four panels: each set-up hides the others and shows one with its voice and
// sound; a victory also rates the play time against the stage's row, reveals a new medal and
// saves a tribute's stars; a plunder defeat shows the league's gold lost.
#include <string>

namespace battle_hud {

class BattleResult;

class ResultPanels {
public:
    // The panel of the screen's type.
    static void setup(BattleResult& screen);
    // Every world HP bar below the world-space parent hidden.
    static void hideWorldBars();
    // A medal of 8 characters that the player does not hold yet: its "medalofhonor" icon; else "".
    static std::string medalIcon(const std::string& medal);

private:
    static void victory(BattleResult& screen);
    static void plunderDefeat(BattleResult& screen);
    static void show(BattleResult& screen, const char* name, const char* voiceKind);
    // A tribute's record takes the stars, and the tribute save goes out (with or without a record).
    static void saveTributeStars(int stars);
};

}  // namespace battle_hud
