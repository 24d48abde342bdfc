/*
 * Turns each call the battle makes on its HUD into one line of text in `calls`, so that a test can
 * compare order and arguments as plain strings. The time, timer state and coin setters also keep
 * the value in a field, which the getters or the test read back. The other calls leave nothing but
 * their line. Tests match these strings exactly, so their wording is part of the contract.
 */
#include "RecordingHudLink.h"

#include "battle/CharUnit.h"
#include "battle/StatParticipant.h"
#include "engine/GameObject.h"
#include "shell/Char.h"

#include <fmt/format.h>

namespace tests {

void RecordingHudLink::setTimeState(battle::TimerState s) {
    state = s;
    // The state is written as its number, so reordering the enum changes the recorded text.
    calls.push_back(fmt::format("timeState {}", static_cast<int>(s)));
}

void RecordingHudLink::setMaxTime(float seconds) {
    max = seconds;
    calls.push_back(fmt::format("maxTime {}", seconds));
}

void RecordingHudLink::setCurTime(float seconds) {
    time = seconds;
    calls.push_back(fmt::format("curTime {}", seconds));
}

void RecordingHudLink::setTimer(float fill) { calls.push_back(fmt::format("Timer {}", fill)); }

void RecordingHudLink::setStarMark(const std::string& star, float fraction) {
    calls.push_back(fmt::format("{} {}", star, fraction));
}

void RecordingHudLink::setSkillUnit(int button, battle::StatParticipant* leader, const shell::Char& hero, int slot,
                                    int heroCount, int index) {
    // A slot may have no leader, which is recorded as "none"; the group in setCharUnit is a
    // reference and needs no such case.
    calls.push_back(fmt::format("setSkillUnit SkillIcon{} {} hero {} slot {} of {} at {}", button,
                                leader ? leader->gameObject()->name() : "none", hero.charIndex, slot, heroCount, index));
}

void RecordingHudLink::setCharUnit(int icon, battle::CharUnit& group, const shell::Char& hero, int heroCount, int index) {
    calls.push_back(fmt::format("setCharUnit CharIcon{} {} hero {} of {} at {}", icon, group.Key(), hero.charIndex,
                                heroCount, index));
}

void RecordingHudLink::AddEnumyMaxHp(int hp) { calls.push_back(fmt::format("AddEnumyMaxHp {}", hp)); }

void RecordingHudLink::roundChange(engine::GameObject& gameCamera) {
    calls.push_back("roundChange " + gameCamera.name());
}

void RecordingHudLink::setCoinNum(int n) {
    coinNum = n;
    calls.push_back(fmt::format("setCoinNum {}", n));
}

void RecordingHudLink::resultOpen(battle::ResultType result) {
    calls.push_back(std::string("resultOpen ") + battle::resultName(result));
}

}  // namespace tests
