#pragma once
// The shop overlay over the home HUD, on the panel "UI Root/RN_UI/Tuto_Store" of "GameScene" (so
// it stays over scene loads). Each time the panel is enabled it runs its sequence: a first text,
// the unlocks of the mail, record, shop, altar and forge buttons one second apart, texts with the
// guide arrow at the shop, the altar, the forge and the shop again, two closing texts, and then
// the record of 33000. Every text waits for a tap on the panel's full-screen tap area (`OnTouch`).
// The player's list gets "33000" only when the server answers "1"; otherwise the panel just hides
// and the home HUD's next check runs the overlay again.
#include "engine/Component.h"

#include <array>
#include <string>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace tutorials {

class Tuto_Store : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Tuto_Store>& t);

    static constexpr const char* kSheet = "88010007";
    static constexpr const char* kId = "33000";
    static constexpr const char* kPanelPath = "UI Root/RN_UI/Tuto_Store";
    static constexpr const char* kShop = "Button_Charge";
    static constexpr const char* kAltar = "ButtonD";
    static constexpr const char* kForge = "ButtonC";
    // The badges the overlay opens, in order, and the wait after each unlock (not after its end).
    struct Unlock {
        const char* button;
        double waitAfter;
    };
    static constexpr std::array<Unlock, 5> kUnlocks{{{"Button_Mail", 1}, {"Button_Record", 1}, {kShop, 1}, {kAltar, 1}, {kForge, 2}}};
    static constexpr double kFirstWait = 1;

    void onEnable() override;
    void onDisable() override;
    // The tap area's handler: ends a tap wait; a tap while no text waits does nothing.
    void OnTouch();

    bool _bTouchEnable = false;

private:
    engine::Routine Start_TutoStore();
    // Sets `_bTouchEnable` and waits, checking once a frame, until a tap has cleared it.
    engine::wait::Awaiter tapWait();
    void showText(int row);
    void removeText();
    // Moves the guide arrow (no ring) to the badge of `button`; none removes it.
    void pointAt(const char* button);
    void hideShopBadges();
    void recordStep();
    void hideRecordedBadges();

    engine::Ref<engine::GameObject> textBox_;
    std::string arrowButton_;
};

}  // namespace tutorials
