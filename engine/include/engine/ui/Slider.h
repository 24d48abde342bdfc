#pragma once
// A progress bar the player drags: a press or drag on its object sets the value from where the
// touch is along the background widget (the foreground's full size when there is none).
#include "engine/ui/ProgressBar.h"

namespace engine::ui {

class Slider : public ProgressBar {
public:
    static void describe(TypeInfo<Slider>& t);

    void OnPress(bool down);
    void OnDrag(Vec2 delta);

    // The value a screen point stands for (clamped to 0..1).
    float valueAt(Vec2 screen) const;

private:
    void follow();
};

}  // namespace engine::ui
