#pragma once
// The battle HUD on the persistent root ("GameScene/UI Root/BattleUI"): the battle's round list
// and current round, the gold of each round, the kind of stage and the battle timer. It loads
// each round's map, applies the stored battle speed, opens the options popup, leads home and, after
// the last round, posts the result and hands the reply to the result screen. It is the battle's
// HUD link from the moment a launch hands it a round list (`setRoundList`).
#include "battle/BattleHudLink.h"
#include "shell/UIBase.h"
#include "worldmap/Launch.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Sprite;
}

namespace battle_hud {

class BattleUI : public shell::UIBase, public battle::BattleHudLink {
public:
    static void describe(engine::TypeInfo<BattleUI>& t);

    static constexpr const char* kPath = "UI Root/BattleUI";
    static constexpr const char* kRoundLabel = "TimerBar1200/RoundLabel";
    static constexpr const char* kTimerBar = "TimerBar1200/bar";
    static constexpr const char* kGoldLabel = "X_Label/GoldPointLabel";
    static constexpr const char* kOptionButton = "Option";

    // The cached HUD, else the one at "UI Root/BattleUI" below "GameScene" (none without it).
    static BattleUI* My();
    static engine::Ref<BattleUI> my;

    // The round sheet of the round at 0-based index r of n: "bossround" for the last round of a
    // BOSS stage whose id starts "5110019", else "tributestageround" for TRIBUTE, else
    // "morvaneround".
    static const char* roundSheet(battle::STAGETYPE type, int r, int n, std::string_view id);

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // The tap input on the battle map (`BattleTap`), every frame while shown.
    void update() override;
    // The tutorial battle's first move closes its popup (sent by name to the tutorial controller).
    void tutorialPopupClose();

    // The round list of a launch: replaces the list, round 0, gold counter "0"; the HUD becomes
    // the battle's link.
    void setRoundList(const std::vector<std::string>& rounds);
    // The stage launch's hand-off (`worldmap::StageSelect::handToHud`): the HUD keeps the launch
    // (`launch`) and takes its round list, stage kind and gold per round (no HUD: logged).
    static void takeLaunch(const worldmap::Launch& launch);
    void addRoundList(const std::string& round);
    // The next round's map: `curRound` r + 1 and the map ("imapimageindex") of round id r (blanks
    // removed) in its round sheet through the black screen. A round without a map is logged with
    // its id and sheet and leads home.
    void NextMapLoad();
    void timeReset(float seconds);
    void timerStart();
    void timerStop();
    void speedInit();
    void optionOpen();
    void backHome();
    // The battle's units leave: "disable" to each active one and `endDestoryEnumy`, then the unit
    // groups and the unit pool are emptied. `everyParticipant`: every entry of the participant
    // list (the ordinary units' end for those with a `CharBattle`); else the units and bosses.
    static void unitTearDown(bool everyParticipant);

    // battle::BattleHudLink
    const worldmap::Launch& launch() const override { return launch_; }
    int CurRound() const override { return curRound; }
    void setCurRound(int round) override { curRound = round; }
    std::vector<std::string> RoundIndexList() const override { return roundIndexList; }
    battle::STAGETYPE nStageType() const override { return stageType; }
    battle::TimerState timeState() const override { return state; }
    // run: `timerStart`; stop: `timerStop`.
    void setTimeState(battle::TimerState s) override;
    float maxTime() const override { return maxSeconds; }
    void setMaxTime(float seconds) override { maxSeconds = seconds; }
    float curTime() const override { return curSeconds; }
    void setCurTime(float seconds) override { curSeconds = seconds; }
    void setTimer(float fill) override;
    void setStarMark(const std::string& star, float fraction) override;
    // The end filter's fade from black (each round's set-up).
    void setFilter() override;
    void setGoldLabel(const std::string& text) override { setLabel(kGoldLabel, text); }
    // Binds "SkillInfoIcon1300/SkillIcon" + button (`BattleSkillIcon`) and
    // "CharInfoIcon1100/CharIcon" + icon (`BattleCharIcon`); a missing one is logged.
    void setSkillUnit(int button, battle::StatParticipant* leader, const shell::Char& hero, int slot, int heroCount,
                      int index) override;
    void setCharUnit(int icon, battle::CharUnit& group, const shell::Char& hero, int heroCount, int index) override;
    // The team HP gauge (`BattleHpGage`) starts its round; a timed spawn adds its HP.
    void hpGageStart() override;
    void AddEnumyMaxHp(int hp) override;
    // Adds the round change (`BattleCamera`) to the game camera.
    void roundChange(engine::GameObject& gameCamera) override;
    // Shows the HUD and starts the result posting "endEvent".
    void end() override;
    void resultOpen(battle::ResultType result) override;
    std::vector<int> roundCoin() const override { return roundCoins; }
    // The round's gold still to reach the bag (`BattleCoin::coinNum`).
    void setCoinNum(int coins) override;
    std::string coinTemplate(bool gold) const override;
    // The end filter's fade to black (the heroes running off).
    void endFilterEnd() override;
    // The projectile template of the last skill a button cast.
    std::string curSkillRangeTargetName() const override { return skillRangeTargetName; }
    void setCurSkillRangeTargetName(const std::string& name) override { skillRangeTargetName = name; }
    // Shows "bossGageBar" with the boss's name; none when the HUD has no boss bar.
    engine::GameObject* showBossGageBar(const std::string& bossName) override;

    battle::TimerState state = battle::TimerState::stop;
    std::vector<std::string> roundIndexList;
    std::vector<int> roundCoins;
    int curRound = 0;
    float maxSeconds = 0;
    float curSeconds = 0;
    battle::STAGETYPE stageType = battle::STAGETYPE::STORY;
    std::string skillRangeTargetName;

private:
    // One step a frame while the timer runs.
    engine::Routine timer();
    // One frame after showing: "r/n", "1/1" on a plunder map.
    engine::Routine LabelSet();
    engine::Routine endEvent();
    void timerStep(float dt);
    void setLabel(const char* path, const std::string& text) const;
    template <class T>
    T* widgetBelow(const std::string& path) const;
    engine::ui::Sprite* sprite(const char* path) const;
    // The HUD drives the battle only as its link (the developer's headless run keeps its own).
    bool isLink() const { return current() == this; }
    worldmap::Launch launch_;
};

}  // namespace battle_hud
