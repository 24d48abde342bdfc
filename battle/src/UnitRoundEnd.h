#pragma once
// An ordinary unit at the round's end: the last enemy's coins flying into the HUD's bag (or, on
// a plunder map, the stage's end 2 s later), the stop and the victory clip once the round is
// decided, and the run toward the exit between rounds. The waiting runs in the unit's routines
// "coin_", "plunderMapEnd", "endRun" and "delayedClip", whose bodies are here.
#include "engine/Routine.h"

#include <string>

namespace battle {

class CharBattle;

class UnitRoundEnd {
public:
    explicit UnitRoundEnd(CharBattle& unit) : unit(unit) {}

    // `coinView`.
    void coinView();
    // `endChar`.
    void endChar();
    // `battleEndRun`.
    void battleEndRun();

    static engine::Routine coins(CharBattle& unit);
    static engine::Routine plunderMapEnd(CharBattle& unit);
    static engine::Routine endRun(CharBattle& unit);
    static engine::Routine delayedClip(CharBattle& unit, std::string category);

private:
    // "Move01" on the game model, else on the own animation.
    void playRun();

    CharBattle& unit;
};

}  // namespace battle
