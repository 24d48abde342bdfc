#pragma once
// An ordinary unit's death and the round-end check it runs. The death happens once (the tag
// "Untagged" marks it): buffs gone, the skill icons told, the gauge empty, the graph reset, the
// death clip, the agent off, the unit out of its group, the last number or the instant kill's
// text. Then the last enemy's death brings the next wave forward or starts the victory slow
// motion, and every other body leaves 4 s later.
namespace battle {

class CharBattle;

class UnitDeath {
public:
    explicit UnitDeath(CharBattle& unit) : unit(unit) {}

    void die(int amount, float factor);
    // `battleUnitChack`: true when no active enemy ("Enumy" or "Boss") is left; no active own
    // unit ("My") left ends the stage.
    static bool enemiesGone();

private:
    void clearBuffs();
    void emptyGauge();
    void leaveGroup();
    void endRound();
    void playVictorySlowMotion();

    CharBattle& unit;
};

}  // namespace battle
