/*
 * Runs the registered drawers in the render phase and gathers the buttons they ask for. The
 * constructor hooks runPass() into the world and the destructor unhooks it. A drawer calls
 * button(), which answers at once whether it was pressed and also records the button for display.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/Component.h"
#include "engine/HookOrder.h"
#include "engine/Input.h"
#include "engine/World.h"

#include <algorithm>

namespace engine::ui {

ImmediateGui::ImmediateGui(World& w) : world_(w) {
    hook_ = w.addHook(Phase::Render, hookOrder::kImmediateGui, [this] { runPass(); });
}

ImmediateGui::~ImmediateGui() { world_.removeHook(hook_); }

ImmediateGui& ImmediateGui::of(World& w) { return w.service<ImmediateGui>(); }

void ImmediateGui::add(Behaviour& owner, Drawer draw) { drawers_.push_back({Ref<Behaviour>(&owner), std::move(draw)}); }

bool ImmediateGui::button(float x, float y, float width, float height, const std::string& label) {
    const Input& in = world_.input();
    const Vec2 p = in.mousePosition();
    // Flips the mouse to a y that grows downward: at screen height 600, mouse y 590 becomes 10.
    const float guiY = static_cast<float>(world_.screen().height) - p.y;
    const bool pressed = in.mouseButtonDown(0) && p.x >= x && p.x < x + width && guiY >= y && guiY < y + height;
    building_.push_back({x, y, width, height, label, pressed});
    return pressed;
}

void ImmediateGui::runPass() {
    std::erase_if(drawers_, [](const Entry& e) { return !e.owner; });
    building_.clear();
    const auto drawers = drawers_;  // a drawer may add another
    for (const Entry& e : drawers)
        if (e.owner && e.owner->isActiveAndEnabled()) e.draw(*this);
    // Swapped after the last drawer, so shown_ gets the list of a whole pass.
    shown_.swap(building_);
}

}  // namespace engine::ui
