/*
 * Defines a touchable rectangle and answers whether a world point hits it. While enabled, an area
 * is listed in the world's UIRegistry, where UI cameras look for hits; they call contains() and
 * then use depthWidget() to rank overlapping areas.
 */
#include "engine/ui/TouchArea.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRegistry.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine::ui {

void TouchArea::describe(TypeInfo<TouchArea>& t) {
    t.base<Behaviour>();
    t.field("size", &TouchArea::size_);
    t.field("center", &TouchArea::center_);
}

Rect TouchArea::worldRect() const {
    Rect local;
    // An explicit size needs both sides positive; otherwise the widget on the same object supplies
    // the rectangle, and without one the result is empty, which contains() rejects.
    if (size_.x > 0 && size_.y > 0) {
        local = {center_.x - size_.x / 2, center_.y - size_.y / 2, center_.x + size_.x / 2, center_.y + size_.y / 2};
    } else if (auto* w = gameObject()->getComponent<Widget>()) {
        local = w->localRect();
    } else {
        return {};
    }
    Vec3 a = transform()->transformPoint({local.xMin, local.yMin, 0});
    Vec3 b = transform()->transformPoint({local.xMax, local.yMax, 0});
    // A negative scale swaps the transformed corners, so they are sorted again to keep width and
    // height positive.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool TouchArea::contains(Vec2 p) const {
    Rect r = worldRect();
    if (r.width() <= 0 || r.height() <= 0 || !r.contains(p)) return false;
    // Clipped away by a panel above?
    for (const GameObject* g = gameObject(); g; g = g->parent())
        for (auto& c : g->components())
            if (auto* panel = dynamic_cast<const Panel*>(c.get()); panel && panel->isActiveAndEnabled())
                if (!panel->containsWorldPoint(p)) return false;
    return true;
}

// Looks on the object itself, then among its children, then upwards to the nearest ancestor with a
// widget. Null means no widget was found, and callers have to handle it.
Widget* TouchArea::depthWidget() const {
    if (auto* w = gameObject()->getComponent<Widget>()) return w;
    if (auto* w = gameObject()->getComponentInChildren<Widget>()) return w;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* w = g->getComponent<Widget>()) return w;
    return nullptr;
}

void TouchArea::onEnable() { UIRegistry::add(UIRegistry::of(world()).touchAreas, this); }
void TouchArea::onDisable() { UIRegistry::remove(UIRegistry::of(world()).touchAreas, this); }

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::TouchArea)
