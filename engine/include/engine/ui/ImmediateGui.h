#pragma once
// The immediate-mode GUI pass: once a frame, in the render phase just before the frame is drawn,
// every drawer runs and asks for its controls by position; a button answers true in the frame
// pointer 0 goes down inside it. The controls of the last pass are kept, and the frame renderer
// draws them above the UI. Coordinates are pixels from the top left of the screen.
#include "engine/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Behaviour;
class World;
}

namespace engine::ui {

class ImmediateGui {
public:
    struct Control {
        float x = 0, y = 0, width = 0, height = 0;
        std::string label;
        bool pressed = false;
    };
    using Drawer = std::function<void(ImmediateGui&)>;

    explicit ImmediateGui(World& w);
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;
    static ImmediateGui& of(World& w);

    // Runs `draw` every pass while `owner` is active and enabled; dropped once it is destroyed.
    void add(Behaviour& owner, Drawer draw);
    // Only from inside a drawer.
    bool button(float x, float y, float width, float height, const std::string& label);
    const std::vector<Control>& controls() const { return shown_; }
    // One pass (the render-phase hook calls it).
    void runPass();

private:
    struct Entry {
        Ref<Behaviour> owner;
        Drawer draw;
    };
    World& world_;
    std::vector<Entry> drawers_;
    std::vector<Control> building_, shown_;
    uint64_t hook_ = 0;
};

}  // namespace engine::ui
