/*
 * Turns raw touches into messages such as OnPress, OnDrag and OnClick for the objects under them.
 * A hook in the input phase calls frame(), which matches touches to their TouchInfo by finger id
 * and passes them through press(), move() and release(). The object hit at the press keeps
 * receiving the messages of that touch wherever the finger goes. Handlers can destroy objects, so
 * targets are held as Refs and read again between messages.
 */
#include "engine/ui/UIEvents.h"

#include "engine/HookOrder.h"
#include "engine/World.h"
#include "engine/ui/UIRegistry.h"

#include <algorithm>

namespace engine::ui {

UIEvents& UIEvents::of(World& w) { return w.service<UIEvents>(); }

UIEvents::UIEvents(World& w) : world_(w) {
    // The hook captures this, so the service must live as long as the hook can run.
    w.addHook(Phase::Input, hookOrder::kUiEvents, [this] { frame(); });
}

Vec2 UIEvents::toUnits(Vec2 pixels) const {
    // UI units per pixel through the main UI camera and the root's scale are one by design;
    // the world units of the camera are converted back to the dragged object's parent units.
    UICamera* cam = UICamera::main(world_);
    if (!cam) return pixels;
    Vec3 a = cam->screenToWorld({0, 0});
    Vec3 b = cam->screenToWorld(pixels);
    // Subtracting two converted points cancels the camera's position and leaves a pure distance.
    return {b.x - a.x, b.y - a.y};
}

void UIEvents::send(GameObject* g, const char* msg, const Value& v) {
    if (g && !g->isDestroyed()) g->sendMessage(msg, v);
}

void UIEvents::press(TouchInfo& t) {
    GameObject* hit = UICamera::raycastUI(world_, t.position);
    bool ui = hit != nullptr;
    // The UI is tried on its own first, since overUI_ and isWorld depend on which of the two gave
    // the hit.
    if (!hit && world_.input().worldPicker) hit = world_.input().worldPicker(t.position);
    overUI_ = ui;
    t.pressed = Ref<GameObject>(hit);
    t.current = Ref<GameObject>(hit);
    t.isWorld = hit && !ui;
    // Sent last, so a handler that queries the touch already sees the pressed object.
    send(hit, "OnPress", true);
}

void UIEvents::move(TouchInfo& t, Vec2 delta) {
    t.delta = delta;
    t.totalDelta += delta;
    GameObject* p = t.pressed.get();
    if (!p) return;
    if (!t.dragStarted) {
        UICamera* cam = UICamera::main(world_);
        float threshold = cam ? cam->dragThreshold_ : 10;
        // Measures the distance from the start, not the path length, so moving back and forth may
        // never start a drag.
        if (t.totalDelta.magnitude() < threshold) return;
        t.dragStarted = true;
        send(p, "OnDragStart");
        // The first OnDrag carries all movement so far: with a threshold of 10, two moves of 6 in
        // one direction send 12. Otherwise the object would lag behind the finger.
        send(t.pressed.get(), "OnDrag", toUnits(t.totalDelta));
        return;
    }
    send(p, "OnDrag", toUnits(delta));
}

void UIEvents::release(TouchInfo& t, bool canceled) {
    GameObject* p = t.pressed.get();
    // Looked up before any message goes out, so handlers can't alter what counts as being under
    // the finger.
    GameObject* under = UICamera::raycast(world_, t.position);
    t.current = Ref<GameObject>(under);
    if (!p) return;
    if (t.dragStarted) send(p, "OnDragEnd");
    send(t.pressed.get(), "OnPress", false);
    // A click needs a release on the pressed object, without a drag or a cancel.
    if (!canceled && !t.dragStarted && t.pressed && under == t.pressed.get()) send(t.pressed.get(), "OnClick");
}

void UIEvents::frame() {
    const Input& in = world_.input();
    // With neither a camera nor a picker nothing can be hit, so tracked touches are dropped.
    if (UIRegistry::of(world_).cameras.empty() && !in.worldPicker) {
        touches_.clear();
        return;
    }
    for (const Touch& touch : in.touches()) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.fingerId == touch.fingerId; });
        bool known = it != touches_.end();
        if (!known) {
            // An unknown finger that is already moving or resting began unobserved and is ignored.
            // Ended is let through, so a tap that fits in one frame still gets its press and
            // release.
            if (touch.phase == Touch::Phase::Stationary || touch.phase == Touch::Phase::Moved) continue;
            TouchInfo t;
            t.fingerId = touch.fingerId;
            // Steps back by this frame's movement so that the press hits where the finger came
            // down.
            t.position = touch.position - touch.deltaPosition;
            touches_.push_back(t);
            // push_back may move the elements, so the iterator is taken anew.
            it = touches_.end() - 1;
            current_ = &*it;
            press(*it);
        }
        TouchInfo& t = *it;
        current_ = &t;
        Vec2 delta = touch.position - t.position;
        t.position = touch.position;
        if (known && (delta.x != 0 || delta.y != 0)) move(t, delta);
        else t.delta = {};
        if (touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled) {
            release(t, touch.phase == Touch::Phase::Canceled);
            // Copied out before the erase, so that current() still has the ended touch to show.
            last_ = t;
            hasLast_ = true;
            current_ = &last_;
            touches_.erase(std::find_if(touches_.begin(), touches_.end(),
                                        [&](auto& x) { return x.fingerId == touch.fingerId; }));
        }
    }
    // Touches the input no longer has (a lost device) end without a click.
    std::erase_if(touches_, [&](const TouchInfo& t) {
        return std::none_of(in.touches().begin(), in.touches().end(), [&](auto& x) { return x.fingerId == t.fingerId; });
    });
    // The erasures may have moved or removed the element current_ pointed to. A live touch comes
    // first, then the last ended one.
    current_ = !touches_.empty() ? &touches_.front() : hasLast_ ? &last_ : nullptr;
    if (in.scrollAxis() != 0) {
        // Scrolling follows the mouse position and needs no press.
        if (GameObject* g = UICamera::raycast(world_, in.mousePosition())) send(g, "OnScroll", in.scrollAxis());
    }
}

}  // namespace engine::ui
