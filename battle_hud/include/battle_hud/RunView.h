#pragma once
// The run-in of a battle, on the object "RunView" of "runViewScene": every window closes, the
// title "Camera/LabelParent/Label" is set by the kind of battle, and 1.6 s later the stage's
// opening cut-scene plays (a story stage never cleared whose "iopeneventindex" is not "-1"),
// whose end loads the first round's map; without one the HUD loads it at once. The scene's title
// clip calls `labelMove1`, which slides the title in and then out (`labelMove2`).
#include "engine/Component.h"

#include <string>

namespace engine::ui {
class Label;
}

namespace battle_hud {

class RunView : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RunView>& t);

    static constexpr const char* kLabelPath = "Camera/LabelParent/Label";
    static constexpr const char* kRaidTitle = "레이드 - 헬카이트";
    static constexpr double kWaitSeconds = 1.6;

    void start() override;

    // The title slides to (0, 0, 0) in 1.5 s after 0.6 s, then calls `labelMove2`.
    void labelMove1();
    // The title's x slides to -700 in 3 s after 1 s.
    void labelMove2();

    engine::Ref<engine::ui::Label> label;
    // The opening cut-scene to play, "-1" for none.
    std::string openEvent = "-1";

private:
    engine::Routine runIn();
    engine::ui::Label* title();
    // The title (and the story stage's opening cut-scene) by the kind of battle.
    void setTitle();
    static void firstMap();
};

}  // namespace battle_hud
