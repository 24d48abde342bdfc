#pragma once
// The top of a UI tree. It scales itself so that one UI unit is one pixel of a screen
// `manualHeight` pixels high, seen through a UI camera of orthographic size 1 (two world units
// from the bottom of the screen to the top).
#include "engine/Component.h"

namespace engine::ui {

class Root : public Behaviour {
public:
    static void describe(TypeInfo<Root>& t);

    int manualHeight() const { return manualHeight_; }
    void setManualHeight(int h);
    // The UI height in units: the manual height (the screen height when it is 0).
    int activeHeight() const;
    // UI units per screen pixel.
    float pixelSizeAdjustment() const;
    // Applies the scale again (after the screen or the manual height changed).
    void refresh();

    void onEnable() override { refresh(); }

private:
    int manualHeight_ = 640;
};

}  // namespace engine::ui
