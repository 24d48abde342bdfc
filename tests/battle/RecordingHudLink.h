/*
 * Stands in for the battle's HUD by making itself the current link for as long as it lives. Battle
 * code reads the round, timer, coin and stage values from public fields that a test can change at
 * any moment, and reports back through calls that are written down. Setting a field directly
 * leaves no line in `calls`, so a test can prepare a state without disturbing the record.
 */
#pragma once
// A battle HUD link for tests: fields the test sets, and one line per call in `calls`.
#include "battle/BattleHudLink.h"
#include "worldmap/Launch.h"

#include <string>
#include <vector>

namespace tests {

class RecordingHudLink : public battle::BattleHudLink {
public:
    // Constructing the link is enough to install it; a test needs no further call.
    RecordingHudLink() { setCurrent(this); }
    ~RecordingHudLink() override {
        // Clears the current link only if it is still this one, so a link installed later is not
        // removed by an older one's end.
        if (current() == this) setCurrent(nullptr);
    }

    // Returns a reference to the member, valid only while this link lives.
    const worldmap::Launch& launch() const override { return launchValue; }
    int CurRound() const override { return round; }
    // Changes the round without a line in `calls`, as setCurSkillRangeTargetName does for its
    // name.
    void setCurRound(int r) override { round = r; }
    std::vector<std::string> RoundIndexList() const override { return rounds; }
    battle::STAGETYPE nStageType() const override { return stageType; }
    battle::TimerState timeState() const override { return state; }
    void setTimeState(battle::TimerState s) override;
    float maxTime() const override { return max; }
    void setMaxTime(float seconds) override;
    float curTime() const override { return time; }
    void setCurTime(float seconds) override;
    void setTimer(float fill) override;
    void setStarMark(const std::string& star, float fraction) override;
    void setFilter() override { calls.push_back("setFilter"); }
    void setGoldLabel(const std::string& text) override { calls.push_back("gold " + text); }
    void setSkillUnit(int button, battle::StatParticipant* leader, const shell::Char& hero, int slot, int heroCount,
                      int index) override;
    void setCharUnit(int icon, battle::CharUnit& group, const shell::Char& hero, int heroCount, int index) override;
    void hpGageStart() override { calls.push_back("hpGageStart"); }
    void AddEnumyMaxHp(int hp) override;
    void roundChange(engine::GameObject& gameCamera) override;
    void end() override { calls.push_back("end"); }
    void resultOpen(battle::ResultType result) override;
    std::vector<int> roundCoin() const override { return coins; }
    void setCoinNum(int n) override;
    std::string coinTemplate(bool gold) const override { return gold ? "TestGold" : "TestCoin"; }
    void endFilterEnd() override { calls.push_back("endFilterEnd"); }
    std::string curSkillRangeTargetName() const override { return skillRangeTargetName; }
    void setCurSkillRangeTargetName(const std::string& name) override { skillRangeTargetName = name; }
    // Records the boss's name and hands out `bossBar`.
    engine::GameObject* showBossGageBar(const std::string& bossName) override {
        calls.push_back("showBossGageBar " + bossName);
        return bossBar;
    }
    std::string skillRangeTargetName;
    // Null until a test sets it, so by default a boss gets its line in `calls` but no bar.
    engine::GameObject* bossBar = nullptr;

    // The launch the test sets.
    worldmap::Launch launchValue;
    int round = 1;
    // The length of this list is the number of rounds; the default is a stage of one round.
    std::vector<std::string> rounds{"1001"};
    battle::STAGETYPE stageType = battle::STAGETYPE::STORY;
    battle::TimerState state = battle::TimerState::run;
    float max = 0;
    float time = 0;
    std::vector<int> coins{10};
    // Starts at -1 so that a recorded 0 proves that setCoinNum was called.
    int coinNum = -1;
    std::vector<std::string> calls;
};

}  // namespace tests
