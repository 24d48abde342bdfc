#pragma once
// The hub menu, the window "UI Root/MainUI" of the persistent root "GameScene": it shows the
// player's nickname, fame and level, opens every feature from one touch handler (`iconTouch`),
// offers a timed event draw with a live countdown, lights the mail badge while a continent tribute
// can be collected, starts the store and plunder overlay tutorials, and grants a one-time review
// reward when the player comes back to the app. Shown by the home scene controller; every scene
// start closes it through the window hub.
#include "shell/UIBase.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace territory {

class MainUI : public shell::UIBase {
public:
    static void describe(engine::TypeInfo<MainUI>& t);

    static constexpr const char* kPath = "UI Root/MainUI";
    static constexpr const char* kEventButton = "Sprite/temp/Button_EventGacha";
    static constexpr const char* kMailBadge = "Sprite/temp/Button_Mail/Record_Count";
    static constexpr const char* kGachaBox = "GachaBox";
    static constexpr const char* kCouponBox = "Cupon_Popup";
    // The tutorial id that guards the review reward once it is granted.
    static constexpr const char* kReviewGuard = "159999";
    // An absence longer than this (100-ns ticks, just under 5 s) grants the reward at once.
    static constexpr int64_t kLongAbsenceTicks = 49'999'999;
    static constexpr int kReviewDiamonds = 10;
    // "ilevel" above this opens the hero scene instead of the hero room panel.
    static constexpr int kRoomSceneLevel = 7999;

    // The hub under "GameScene", found on first use and kept; null (logged) without one.
    static MainUI* My();
    static engine::Ref<MainUI> my;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // The handler of every hub button: switches on the touched object's name.
    void iconTouch(engine::GameObject* go);
    // The event button: no rule of the local server draws yet, so it says so and the event stays
    // on offer.
    void CreateEventGachaPopup(engine::GameObject* go);
    // The event draw's reply: shows the box of the offered type, records the draw and plays the
    // box sequence with the prize.
    void eventGachaReply(int code, const std::string& text);
    void CloseGachaBox(engine::GameObject* go);
    void CreateCouponPopup(engine::GameObject* go = nullptr);
    void CreateChargePopup(engine::GameObject* go = nullptr);
    // Enters the defence-deck mode: the hub hidden, the deck panel and the resource bar shown.
    void CameraZoomIn(engine::GameObject* go = nullptr);
    void subWindowOpen(const std::string& childPath);
    void subWindowClose();

    // The event scan: the first open "gachaticket" row not drawn yet goes on offer.
    void eventScan();
    // The repeating countdown of the event on offer (hides the button at 0).
    void countdown();
    // The mail badge: shown while a continent tribute can be collected.
    void continentBadgeCheck();
    // Remaining milliseconds as "hh:mm" (at least two digits each), written into `out`.
    static void countdownText(std::string& out, int64_t remainingMillis);

    engine::Ref<engine::GameObject> subWindowGO;
    std::string strSelectedGachaIndex;
    std::string strSelectedGachaBoxType;
    int64_t lEventGachaCloseTime = 0;
    // The last draw's reply: each key's value as text (texts as they are, others as JSON).
    std::map<std::string, std::string, std::less<>> lastRecevedEventGachaDic;
    std::string sb;  // reused for every countdown text
    int64_t pauseTime = 0;
    bool isReviewUrlPageView = false;

private:
    void showLabels();
    engine::Routine tutorialStep();
};

}  // namespace territory
