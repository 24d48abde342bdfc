/*
 * Scales its transform so that activeHeight() local units make 2 units outside. A manual height
 * above zero replaces the screen height.
 */
#include "engine/ui/Root.h"

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/Describe.h"

namespace engine::ui {

void Root::describe(TypeInfo<Root>& t) {
    t.base<Behaviour>();
    t.field("manualHeight", &Root::manualHeight_);
}

void Root::setManualHeight(int h) {
    manualHeight_ = h < 0 ? 0 : h;
    refresh();
}

int Root::activeHeight() const { return manualHeight_ > 0 ? manualHeight_ : world().screen().height; }

// Units per screen pixel: a manual height of 720 on a screen 1440 high gives 0.5.
float Root::pixelSizeAdjustment() const {
    int sh = world().screen().height;
    return sh > 0 ? static_cast<float>(activeHeight()) / static_cast<float>(sh) : 1.0f;
}

void Root::refresh() {
    float s = 2.0f / static_cast<float>(activeHeight() > 0 ? activeHeight() : 1);
    transform()->setLocalScale({s, s, s});
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Root)
