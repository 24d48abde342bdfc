#pragma once
// What the battle asks of its HUD (the timer, the round list, the icons and the gauges), one
// member per service it uses. The battle HUD implements it; runs without the HUD use the
// headless link of battle/headless/, tests a recorder. `current()` is the link of the running
// battle (none when nobody installed one: callers then skip their HUD step).
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace shell {
class Char;
}

namespace worldmap {
struct Launch;
}

namespace battle {

class CharUnit;
class StatParticipant;

enum class STAGETYPE { STORY = 0, TRIBUTE = 1, BOSS = 2 };
enum class TimerState { stop = 0, run = 1 };
enum class ResultType { Victory = 0, Defeat = 1, PillageVictory = 2, PillageDefeat = 3 };
// "Victory", "Defeat", "PillageVictory", "PillageDefeat".
const char* resultName(ResultType result);

class BattleHudLink {
public:
    virtual ~BattleHudLink() = default;

    static BattleHudLink* current();
    // Installs the link (none removes it); the caller keeps ownership.
    static void setCurrent(BattleHudLink* link);

    // The launch of the running battle (its stage, sheet, start form, territory, tab, raid flag).
    virtual const worldmap::Launch& launch() const = 0;
    // The current link's launch; an empty one (no stage, no form) without a link.
    static const worldmap::Launch& currentLaunch();

    virtual int CurRound() const = 0;
    virtual void setCurRound(int round) = 0;
    virtual std::vector<std::string> RoundIndexList() const = 0;
    virtual STAGETYPE nStageType() const = 0;
    virtual TimerState timeState() const = 0;
    virtual void setTimeState(TimerState state) = 0;
    virtual float maxTime() const = 0;
    virtual void setMaxTime(float seconds) = 0;
    virtual float curTime() const = 0;
    virtual void setCurTime(float seconds) = 0;
    // The timer bar's fill, 0 to 1.
    virtual void setTimer(float fill) = 0;
    // A star mark ("star1" to "star3") at this fraction of the timer bar.
    virtual void setStarMark(const std::string& star, float fraction) = 0;
    virtual void setFilter() = 0;
    // The gold counter's text ("X_Label/GoldPointLabel" under the HUD).
    virtual void setGoldLabel(const std::string& text) = 0;
    virtual void setSkillUnit(int button, StatParticipant* leader, const shell::Char& hero, int slot, int heroCount,
                              int index) = 0;
    virtual void setCharUnit(int icon, CharUnit& group, const shell::Char& hero, int heroCount, int index) = 0;
    virtual void hpGageStart() = 0;
    virtual void AddEnumyMaxHp(int hp) = 0;
    // The round change after a won round that is not the last (the game adds its `BattleCamera`
    // to the game camera object, which turns the units off and loads the next round's map).
    virtual void roundChange(engine::GameObject& gameCamera) = 0;
    // The final victory: posts the result and opens the victory screen.
    virtual void end() = 0;
    // Opens the result screen of that type.
    virtual void resultOpen(ResultType result) = 0;
    // Coins dropped by the last enemy of each round (entry round - 1).
    virtual std::vector<int> roundCoin() const = 0;
    // The coins of round `round` (1-based), bounds-checked: a round without an entry (the siege
    // round a BOSS stage appends after its five) is logged and drops 0.
    int roundCoinOf(int round) const;
    // The coins still on their way to the bag; the last one to arrive ends the round.
    virtual void setCoinNum(int coins) = 0;
    // The name of the shared pool's template of a coin worth 50 (gold) or 1.
    virtual std::string coinTemplate(bool gold) const = 0;
    // The end filter closes as the units run off.
    virtual void endFilterEnd() = 0;
    // The projectile template of the skill the player selected ("iimageindex" of its
    // "activeskill" row); the skill button sets it before it calls the unit's `skillUse`.
    virtual std::string curSkillRangeTargetName() const = 0;
    virtual void setCurSkillRangeTargetName(const std::string& name) = 0;
    // Boss maps: shows the HUD's boss bar ("bossGageBar") with the boss's name in
    // "BossGageBarFrame/name" and returns it, none without one. The boss sends it "init" with its
    // maximum HP and "curHpSet" with its HP after every change.
    virtual engine::GameObject* showBossGageBar(const std::string& bossName) = 0;
};

}  // namespace battle
