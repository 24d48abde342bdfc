#pragma once
// The result screen at "UI Root/BattleUI/BattleResult5100": one of four panels (victory, defeat,
// plunder victory, plunder defeat). A victory rates the play time with one to three stars against
// the stage's sheet row, reveals a new medal, counts the rewards up and puts the deployed heroes
// on a podium with their experience panels; then a tap sends the heroes off for three reward
// boxes, a box shows the battle's drop, and the result buttons (replay, next stage, home) or a
// further tap lead on. Every handler reached from the scene starts with the shared touch guard.
#include "battle/BattleHudLink.h"
#include "engine/Component.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Transform;
}

namespace battle_hud {

class BattleResult : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleResult>& t);

    static constexpr const char* kPath = "UI Root/BattleUI/BattleResult5100";
    static constexpr const char* kResultButtonPath = "UI Root/PopUpUI/ResultButton";
    static constexpr double kCharViewSeconds = 4.5;
    static constexpr double kBoxViewSeconds = 1.3;
    static constexpr double kBoxPopupSeconds = 1.8;
    static constexpr int64_t kTouchGuardMillis = 450;
    static constexpr int kPodiumSize = 5;
    static constexpr float kModelScale = 160;
    static constexpr const char* kFailedText = "통신 실패";

    // The cached screen, else the one at kPath below "GameScene" (none without it).
    static BattleResult* My();
    static engine::Ref<BattleResult> my;

    // The rating of a play time t against the row's "itime1" and "itime2": 3 stars up to T1, 2
    // above it, 1 above T2 (also when t is not above T1); the title with it.
    struct Rating {
        int stars;
        const char* title;
    };
    static Rating rate(float t, int time1, int time2);
    // Whether the result buttons may show after the battle of this stage.
    static bool CheckResultButtonPossible(const std::string& stageName);

    void onDisable() override;
    void onDestroy() override;

    // The won battle's entry: the result reply (the experience per hero, the four rewards, the drop).
    void openVictory(const std::string& reply);
    // Opens the screen for `type`; a second call while it is shown only stops the timer, hides
    // the world bars and sets the time scale 1 again.
    void resultOpen();
    void open(battle::ResultType result);
    void openPillageVictory(const std::string& reply);
    battle::ResultType Type() const { return type; }
    void setType(battle::ResultType t) { type = t; }

    void charView();
    void starAnimation(int stars);
    // Plays a clip on the shown panel (for clip events of the panel's content).
    void animationPlay(std::string clip);
    // The shown panel's podium layout for that many heroes (none without it).
    engine::Transform* getCharPos(int heroes) const;
    static void childLayerSet(engine::Transform* root, const std::string& layerName);
    void orderShake();
    void close();
    // The experience the hero at that list index gained (0 without an entry).
    int expOf(int heroIndex) const;

    // The touch guard: false within 450 ms of the last accepted touch (clock ticks / 10000).
    bool isTouchEnable();
    void touchChack();
    void itmeOpen1() { itmeOpen(1); }
    void itmeOpen2() { itmeOpen(2); }
    void itmeOpen3() { itmeOpen(3); }
    void rePlay();
    void nextStage();
    void backHome();
    void pillageTouchChack();
    void setPillageVictoryView() { isPillageVictoryView = true; }
    void pillageBoxOpen();
    void setPillageBoxOpen();

    battle::ResultType type = battle::ResultType::Victory;
    engine::Ref<engine::GameObject> typeObject;
    bool isCharView = false;
    bool isResultPopupEnd = false;
    std::map<int, int> exp;
    std::string getRewardIndex;
    std::string getRewardKey;
    bool isPillageVictoryView = false;
    bool isPillageBoxOpen = false;
    int64_t touchTime = 0;
    // The reply the screen was opened with.
    std::string reply;

private:
    engine::Routine boxView();
    engine::Routine boxPopup();
    void itmeOpen(int box);
};

}  // namespace battle_hud
