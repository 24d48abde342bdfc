/*
 * Maps between screen pixels and world units for an orthographic UI view and finds the object
 * under a screen point. Enabled cameras are listed in the world's UIRegistry; raycastUI() asks
 * them from the highest depth down, and each picks its topmost touch area. raycast() falls back on
 * the input's world picker. The static touch queries read the state that UIEvents keeps for the
 * current world.
 */
#include "engine/ui/UICamera.h"

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRegistry.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine::ui {

void UICamera::describe(TypeInfo<UICamera>& t) {
    t.base<Behaviour>();
    // The registered name tells more than the member: size_ is half the visible height in world
    // units.
    t.field("orthographicSize", &UICamera::size_);
    t.field("eventMask", &UICamera::eventMask_);
    t.field("depth", &UICamera::depth_);
    t.field("dragThreshold", &UICamera::dragThreshold_);
}

Vec3 UICamera::screenToWorld(Vec2 s) const {
    const Screen& sc = world().screen();
    // Both axes divide by half the height, so pixels stay square. On a 200 x 100 screen with size_
    // 1 and the camera at the origin, pixel (150, 50) maps to (1, 0). The camera's rotation isn't
    // used.
    float half = static_cast<float>(sc.height) / 2;
    Vec3 p = transform()->position();
    return {p.x + (s.x - static_cast<float>(sc.width) / 2) / half * size_, p.y + (s.y - half) / half * size_, p.z};
}

// Inverse of screenToWorld() for x and y; size_ must not be zero.
Vec2 UICamera::worldToScreen(Vec3 w) const {
    const Screen& sc = world().screen();
    float half = static_cast<float>(sc.height) / 2;
    Vec3 p = transform()->position();
    return {(w.x - p.x) / size_ * half + static_cast<float>(sc.width) / 2, (w.y - p.y) / size_ * half + half};
}

namespace {
// Orders hits from back to front: panel depth outranks widget depth, and the sequence number
// settles ties, the higher one winning.
struct HitKey {
    int panelDepth, widgetDepth;
    uint64_t seq;
    bool operator<(const HitKey& o) const {
        if (panelDepth != o.panelDepth) return panelDepth < o.panelDepth;
        if (widgetDepth != o.widgetDepth) return widgetDepth < o.widgetDepth;
        return seq < o.seq;
    }
};
HitKey keyOf(const TouchArea& a) {
    Widget* w = a.depthWidget();
    Panel* p = Panel::find(a.gameObject());
    // A missing panel or widget counts as depth 0; the area's own sequence then replaces the
    // widget's.
    return {p ? p->depth() : 0, w ? w->depth() : 0, w ? w->sequence() : a.sequence()};
}
}  // namespace

GameObject* UICamera::raycastThis(Vec2 screen) const {
    Vec3 wp = screenToWorld(screen);
    TouchArea* best = nullptr;
    HitKey bestKey{};
    for (TouchArea* a : UIRegistry::of(world()).touchAreas) {
        // eventMask_ holds one bit per layer, so layer 5 needs bit value 32.
        if (!a->isActiveAndEnabled() || !(eventMask_ & (1 << a->gameObject()->layer()))) continue;
        if (!a->contains({wp.x, wp.y})) continue;
        HitKey k = keyOf(*a);
        if (!best || bestKey < k) {
            best = a;
            bestKey = k;
        }
    }
    return best ? best->gameObject() : nullptr;
}

GameObject* UICamera::raycastUI(World& w, Vec2 screen) {
    // A copy, so sorting leaves the registry's order untouched; the stable sort keeps that order
    // for cameras of equal depth.
    auto cams = UIRegistry::of(w).cameras;
    std::stable_sort(cams.begin(), cams.end(), [](auto* a, auto* b) { return a->depth() > b->depth(); });
    for (UICamera* c : cams)
        if (GameObject* g = c->raycastThis(screen)) return g;
    return nullptr;
}

GameObject* UICamera::raycast(World& w, Vec2 screen) {
    if (GameObject* g = raycastUI(w, screen)) return g;
    if (w.input().worldPicker) return w.input().worldPicker(screen);
    return nullptr;
}

const TouchInfo* UICamera::currentTouch() { return UIEvents::of(World::current()).current(); }

GameObject* UICamera::touchedObject() {
    const TouchInfo* t = currentTouch();
    if (!t) return nullptr;
    // The object that took the press stays the answer while the finger slides off it; current
    // serves when nothing was pressed or it is gone.
    return t->pressed ? t->pressed.get() : t->current.get();
}

int UICamera::touchCount() { return UIEvents::of(World::current()).touchCount(); }

bool UICamera::isOverUI() { return UIEvents::of(World::current()).lastPressOverUI(); }

// Highest depth wins, and among equals the one registered first. Null if no camera is enabled.
UICamera* UICamera::main(World& w) {
    UICamera* best = nullptr;
    for (UICamera* c : UIRegistry::of(w).cameras)
        if (!best || c->depth() > best->depth()) best = c;
    return best;
}

UICamera* UICamera::ofRoot(const GameObject& g) {
    const Transform* root = nullptr;
    // Starts at the object itself and stops at the nearest Root. Without a Root the result is
    // null, whereas a Root with no camera below it gets the main one.
    for (const Transform* t = g.transform(); t && !root; t = t->parent())
        if (t->gameObject()->getComponent<Root>()) root = t;
    if (!root) return nullptr;
    UICamera* best = nullptr;
    for (UICamera* c : UIRegistry::of(g.world()).cameras)
        if (c->transform()->isChildOf(root) && (!best || c->depth() > best->depth())) best = c;
    return best ? best : main(g.world());
}

void UICamera::onEnable() {
    UIRegistry::add(UIRegistry::of(world()).cameras, this);
    UIEvents::of(world());  // starts the touch handling of this world
}

void UICamera::onDisable() { UIRegistry::remove(UIRegistry::of(world()).cameras, this); }

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::UICamera)
