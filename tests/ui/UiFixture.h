#pragma once
// A UI root with its camera (one UI unit per screen pixel, origin at the screen's centre) and
// a component that records the calls it gets by name.
#include "engine/TestLoop.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "engine/Transform.h"

#include <string>
#include <vector>

namespace ui_testing {

class CallLog : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CallLog>& t);
    std::vector<std::string> calls;
    void OnClick() { calls.push_back("click"); }
    void OnPress(bool down) { calls.push_back(down ? "press" : "release"); }
    void OnDragStart() { calls.push_back("dragstart"); }
    void OnDragEnd() { calls.push_back("dragend"); }
    void onTouched(engine::GameObject* g) { calls.push_back("touched:" + (g ? g->name() : std::string("none"))); }
    void onPlain() { calls.push_back("plain"); }
    void onValue(float v) { calls.push_back("value:" + std::to_string(v)); }
    void onText(std::string s) { calls.push_back("text:" + s); }
    void onFinished() { calls.push_back("finished"); }
};

class UiFixture {
public:
    UiFixture();
    engine::TestLoop loop;
    engine::GameObject* root = nullptr;
    engine::ui::UICamera* camera = nullptr;

    engine::ui::Panel* panel(const std::string& name, int depth, engine::GameObject* parent = nullptr);
    // A touchable widget of the given size centred at (x, y) UI units.
    template <class W = engine::ui::Widget>
    W* widget(const std::string& name, engine::GameObject* parent, float x, float y, int w, int h, int depth = 0,
              bool touch = true) {
        auto* g = loop.create(name, parent->transform());
        g->setLayer(5);
        g->transform()->setLocalPosition({x, y, 0});
        auto* wd = g->addComponent<W>();
        wd->setDimensions(w, h);
        wd->setDepth(depth);
        if (touch) g->addComponent<engine::ui::TouchArea>();
        return wd;
    }
    // Screen point of a UI position.
    static engine::Vec2 screen(float x, float y) { return {568 + x, 320 + y}; }
    void tap(float x, float y);
    void drag(float x0, float y0, float x1, float y1, int steps = 4);
};

}  // namespace ui_testing
