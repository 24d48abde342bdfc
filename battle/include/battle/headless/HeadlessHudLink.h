#pragma once
// The battle HUD link for runs without the HUD: plain fields for the round, the round list, the
// stage type and the timer; the timer adds each frame's game time while it runs; every call is
// a log line. It is the current link while enabled.
#include "battle/BattleHudLink.h"
#include "engine/Component.h"
#include "worldmap/Launch.h"

#include <functional>
#include <string>
#include <vector>

namespace battle::headless {

class HeadlessHudLink : public engine::Behaviour, public BattleHudLink {
public:
    static void describe(engine::TypeInfo<HeadlessHudLink>& t);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

    const worldmap::Launch& launch() const override { return launchValue; }
    int CurRound() const override { return curRound; }
    void setCurRound(int round) override { curRound = round; }
    std::vector<std::string> RoundIndexList() const override { return roundIndexList; }
    STAGETYPE nStageType() const override { return stageType; }
    TimerState timeState() const override { return state; }
    void setTimeState(TimerState s) override;
    float maxTime() const override { return maxSeconds; }
    void setMaxTime(float seconds) override;
    float curTime() const override { return curSeconds; }
    void setCurTime(float seconds) override;
    void setTimer(float fill) override;
    void setStarMark(const std::string& star, float fraction) override;
    void setFilter() override;
    void setGoldLabel(const std::string& text) override;
    void setSkillUnit(int button, StatParticipant* leader, const shell::Char& hero, int slot, int heroCount,
                      int index) override;
    void setCharUnit(int icon, CharUnit& group, const shell::Char& hero, int heroCount, int index) override;
    void hpGageStart() override;
    void AddEnumyMaxHp(int hp) override;
    void roundChange(engine::GameObject& gameCamera) override;
    // Both log "battle result: " and the result.
    void end() override;
    void resultOpen(ResultType result) override;
    std::vector<int> roundCoin() const override { return roundCoins; }
    void setCoinNum(int coins) override;
    std::string coinTemplate(bool gold) const override;
    void endFilterEnd() override;
    std::string curSkillRangeTargetName() const override { return skillRangeTargetName; }
    void setCurSkillRangeTargetName(const std::string& name) override { skillRangeTargetName = name; }
    // A child "bossGageBar" with a `HeadlessGauge` (made once); the name is logged.
    engine::GameObject* showBossGageBar(const std::string& bossName) override;

    // The launch of the battle it stands in for (the developer's launch sets it).
    worldmap::Launch launchValue;
    int curRound = 1;
    std::vector<std::string> roundIndexList;
    STAGETYPE stageType = STAGETYPE::STORY;
    TimerState state = TimerState::stop;
    float maxSeconds = 0;
    float curSeconds = 0;
    // The next round: the round is raised and its map loaded ("imapimageindex" of its row in
    // "bossround" for the last round of a BOSS stage whose id starts "5110019", else in the sheet
    // of the stage type); a round without a row or map is logged and nothing loads.
    void NextMapLoad();

    // Called with the result once it is posted (the developer's run ends there).
    static std::function<void(ResultType)>& onResult();

    int enemyMaxHp = 0;
    std::vector<int> roundCoins;
    int coinNum = 0;
    std::string skillRangeTargetName;

    // The coin templates "HeadlessGold" and "HeadlessCoin" in the shared pool "PoolManager", made
    // once under `owner` (no pool: nothing).
    static void addCoinTemplates(engine::GameObject& owner);
};

}  // namespace battle::headless
