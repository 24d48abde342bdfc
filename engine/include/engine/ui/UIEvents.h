/*
 * Holds the live touches of one World and carries each through press, move and release, sending
 * messages to objects by name. UICamera befriends it, which opens the private drag threshold.
 */
#pragma once
// Per-world touch state behind UICamera: turns the frame's touches into messages.
#include "engine/ui/UICamera.h"

#include <vector>

namespace engine {
class World;
}

namespace engine::ui {

class UIEvents {
public:
    explicit UIEvents(World& w);
    static UIEvents& of(World& w);

    const TouchInfo* current() const { return current_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    bool lastPressOverUI() const { return overUI_; }

private:
    void frame();
    void press(TouchInfo& t);
    void move(TouchInfo& t, Vec2 delta);
    void release(TouchInfo& t, bool canceled);
    Vec2 toUnits(Vec2 pixels) const;
    void send(GameObject* g, const char* msg, const Value& v = {});

    World& world_;
    std::vector<TouchInfo> touches_;
    // Not owned: a pointer into touches_ would dangle once that vector grows or erases.
    const TouchInfo* current_ = nullptr;
    TouchInfo last_;
    bool hasLast_ = false;
    bool overUI_ = false;
};

}  // namespace engine::ui
