/*
 * Gives a UI element its rectangle, its combined opacity and its place in a panel. Size and pivot
 * make a local rectangle, the transform carries its corners into world space, and both kinds of
 * bounds are built from those corners. Enabling and disabling join and leave the panel.
 */
#include "engine/ui/Widget.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Panel.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine::ui {

// The fraction of width and height at which the pivot lies, counted from the lower left corner
// with y upwards.
Vec2 pivotFraction(Pivot p) {
    switch (p) {
    case Pivot::TopLeft: return {0, 1};
    case Pivot::Top: return {0.5f, 1};
    case Pivot::TopRight: return {1, 1};
    case Pivot::Left: return {0, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1, 0.5f};
    case Pivot::BottomLeft: return {0, 0};
    case Pivot::Bottom: return {0.5f, 0};
    case Pivot::BottomRight: return {1, 0};
    }
    return {0.5f, 0.5f};
}

void Widget::describe(TypeInfo<Widget>& t) {
    t.base<Behaviour>();
    t.field("color", &Widget::color_);
    t.field("width", &Widget::width_);
    t.field("height", &Widget::height_);
    t.field("pivot", &Widget::pivot_);
    t.field("depth", &Widget::depth_);
}

namespace {
template <class T>
const T* first(const GameObject& g) {
    // The cast also accepts classes derived from T; destroyed components still in the list are
    // passed over.
    for (auto& c : g.components())
        if (auto* p = dynamic_cast<const T*>(c.get()); p && !p->isDestroyed()) return p;
    return nullptr;
}
}  // namespace

// A missing widget or panel counts as 1, so it leaves the product unchanged.
float ownAlpha(const GameObject& g) {
    const Widget* w = first<Widget>(g);
    const Panel* p = first<Panel>(g);
    return (w ? w->alpha() : 1.0f) * (p ? p->alpha() : 1.0f);
}

// Multiplies up the parent chain: own 0.5, own panel 0.8 and a parent at 0.5 give 0.2.
float Widget::finalAlpha() const {
    float a = alpha();
    // A panel on the widget's own object counts as well.
    if (const Panel* p = first<Panel>(*gameObject())) a *= p->alpha();
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent()) a *= ownAlpha(*g);
    return a;
}

void Widget::setDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    if (panel_) panel_->markDirty();
}

// The pivot sits at the origin: 100 by 40 with TopLeft gives x 0 to 100 and y -40 to 0.
Rect Widget::localRect() const {
    Vec2 f = pivotFraction(pivot_);
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    float x0 = -f.x * w, y0 = -f.y * h;
    return {x0, y0, x0 + w, y0 + h};
}

std::array<Vec3, 4> Widget::worldCorners() const {
    Rect r = localRect();
    Transform* t = transform();
    // Corner order: lower left, upper left, upper right, lower right.
    return {t->transformPoint({r.xMin, r.yMin, 0}), t->transformPoint({r.xMin, r.yMax, 0}),
            t->transformPoint({r.xMax, r.yMax, 0}), t->transformPoint({r.xMax, r.yMin, 0})};
}

Rect Widget::worldRect() const {
    auto c = worldCorners();
    // Starts from a real corner, so the world origin is not drawn into the box.
    Rect r{c[0].x, c[0].y, c[0].x, c[0].y};
    for (auto& p : c) {
        r.xMin = std::min(r.xMin, p.x);
        r.yMin = std::min(r.yMin, p.y);
        r.xMax = std::max(r.xMax, p.x);
        r.yMax = std::max(r.yMax, p.y);
    }
    return r;
}

void Widget::refreshPanel() {
    // An inactive or disabled widget belongs to no panel; a changed panel is left before the new
    // one is joined.
    Panel* p = isActiveAndEnabled() ? Panel::find(gameObject()) : nullptr;
    if (p == panel_) return;
    if (panel_) panel_->removeWidget(this);
    if (p) p->addWidget(this);
}

void Widget::onEnable() { refreshPanel(); }

void Widget::onDisable() {
    if (panel_) panel_->removeWidget(this);
}

// Box around all corners, measured in the given space; an empty list returns the rectangle as
// default constructed.
Rect localBounds(const std::vector<Widget*>& widgets, const Transform& space) {
    Rect r;
    bool any = false;
    for (const Widget* w : widgets)
        for (const Vec3& c : w->worldCorners()) {
            Vec3 l = space.inverseTransformPoint(c);
            if (!any) {
                r = {l.x, l.y, l.x, l.y};
                any = true;
            }
            r.xMin = std::min(r.xMin, l.x);
            r.yMin = std::min(r.yMin, l.y);
            r.xMax = std::max(r.xMax, l.x);
            r.yMax = std::max(r.yMax, l.y);
        }
    return r;
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Widget)
