/*
 * Builds the small UI scene that tests start from and turns UI positions into pointer input. The
 * constructor makes a root with a camera below it, and panels hang under that root unless another
 * parent is given. Tap and drag step the loop themselves, so a test can check the outcome right
 * after the call.
 */
#include "UiFixture.h"
#include "engine/Describe.h"

using namespace engine;
using namespace engine::ui;

namespace ui_testing {

// Callers name these methods by string, as in callWhenFinished = "onPlain", so changing a string
// here breaks them.
void CallLog::describe(TypeInfo<CallLog>& t) {
    t.base<Behaviour>();
    t.method("OnClick", &CallLog::OnClick);
    t.method("OnPress", &CallLog::OnPress);
    t.method("OnDragStart", &CallLog::OnDragStart);
    t.method("OnDragEnd", &CallLog::OnDragEnd);
    t.method("onTouched", &CallLog::onTouched);
    t.method("onPlain", &CallLog::onPlain);
    t.method("onValue", &CallLog::onValue);
    t.method("onText", &CallLog::onText);
    t.method("onFinished", &CallLog::onFinished);
}

UiFixture::UiFixture() {
    root = loop.create("UI Root");
    root->setLayer(5);
    root->addComponent<Root>();
    auto* cam = loop.create("UI Camera", root->transform());
    camera = cam->addComponent<UICamera>();
}

Panel* UiFixture::panel(const std::string& name, int depth, GameObject* parent) {
    auto* g = loop.create(name, (parent ? parent : root)->transform());
    // The same layer number as the root and the fixture's widgets; change them together.
    g->setLayer(5);
    auto* p = g->addComponent<Panel>();
    p->setDepth(depth);
    return p;
}

void UiFixture::tap(float x, float y) {
    loop.world().input().tap(screen(x, y));
    loop.step(2);
}

void UiFixture::drag(float x0, float y0, float x1, float y1, int steps) {
    auto& in = loop.world().input();
    in.pressPointer(0, screen(x0, y0));
    loop.step();
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land exactly on the end point: four steps give 0.25,
        // 0.5, 0.75 and 1.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        in.movePointer(0, screen(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t));
        loop.step();
    }
    in.releasePointer(0, screen(x1, y1));
    loop.step(2);
}

}  // namespace ui_testing
