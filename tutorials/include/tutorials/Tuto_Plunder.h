#pragma once
// The plunder overlay over the home HUD, on the panel "UI Root/RN_UI/Tuto_Plunder" of "GameScene"
// (so it stays over scene loads). Its first half runs each time the panel is enabled: a text over
// the home screen ("MainCollider" takes its tap), then the unlock of the plunder button with the
// ringed guide arrow on it, and a wait for the plunder search. The search calls `SearchEnd` once it
// has found a target; the second half then explains the plunder screen in four texts (taps on the
// "PlunderCollider" areas) with the overlay's own arrow, records 36000 whatever the server answers
// and hides the panel. Once a search has ended, a later enabling in the same run starts nothing.
//
// While the first half waits, "MainCollider" shows only while the home HUD "UI Root/MainUI" does:
// over any other scene it would swallow every tap; it comes back with the HUD, and the wait goes on.
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace tutorials {

class Tuto_Plunder : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Tuto_Plunder>& t);

    static constexpr const char* kSheet = "88010008";
    static constexpr const char* kId = "36000";
    static constexpr const char* kPanelPath = "UI Root/RN_UI/Tuto_Plunder";
    static constexpr const char* kHub = "UI Root/MainUI";
    static constexpr const char* kButton = "Button_Plunder";
    static constexpr double kFirstWait = 1;
    static constexpr double kRecordWait = 2;
    static constexpr double kCloseWait = 2;
    // The overlay's own arrow, under the panel: first at the plunder screen's bottom edge without
    // its ring, then on the plunder button with it.
    static constexpr engine::Vec3 kArrowFirst{0, -320, 0};
    static constexpr engine::Vec3 kArrowLast{0, -205, 0};

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // The tap areas' handlers: each ends a tap wait; a tap while no text waits does nothing.
    void Touch();
    void TouchCollider(engine::GameObject* touched);
    // From the plunder search, once it has found a target: the second half.
    void SearchEnd();

    engine::Ref<engine::GameObject> _objMainCollider;
    engine::Ref<engine::GameObject> _objPlunderCollider;
    engine::Ref<engine::GameObject> _objPlunderCollider1;
    engine::Ref<engine::GameObject> _objPlunderCollider2;
    engine::Ref<engine::GameObject> _objPlunderCollider3;
    engine::Ref<engine::GameObject> _objArrow;
    bool _bSearchEnd = false;
    bool _bTouchEnable = false;

private:
    engine::Routine Start_TutoPlunder();
    engine::Routine FindPlunder();
    engine::wait::Awaiter tapWait();
    void showText(int row);
    void removeText();
    void pointAtButton(bool on);
    void placeArrow(engine::Vec3 localPosition, bool ring, const char* sprite);
    void record();

    engine::Ref<engine::GameObject> textBox_;
    bool arrowOnButton_ = false;
    // From "MainCollider" shown until the search ends: the collider follows the home HUD.
    bool waitingAtHome_ = false;
};

}  // namespace tutorials
