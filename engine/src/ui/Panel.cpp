/*
 * Gathers the widgets below an object into a panel and gives them out in draw order. A widget
 * belongs to the nearest enabled panel at or above its own object: refresh() claims such widgets,
 * and onDisable() lets them go to look for another. drawList() sorts only when dirty_ is set, and
 * drawOrder() joins the lists of the registered panels. Clip tests turn the local region into a
 * world rectangle first.
 */
#include "engine/ui/Panel.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/UIRegistry.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Equal depths are settled by sequence: depths 2, 0, 2 with sequences 5, 9, 3 come out as
// sequences 9, 3, 5.
template <class T>
bool byDepth(const T* a, const T* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    return a->sequence() < b->sequence();
}

// Walks through nested panels too, since a disabled one does not own the widgets below it; the
// find() test drops those that belong to another panel. An inactive object ends the walk for its
// whole subtree.
void collect(GameObject* g, Panel* panel, std::vector<Widget*>& out) {
    if (!g->activeInHierarchy()) return;
    for (auto& c : g->components())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->isActiveAndEnabled() && Panel::find(g) == panel)
            out.push_back(w);
    for (auto& ch : g->children()) collect(ch.get(), panel, out);
}
}  // namespace

void Panel::describe(TypeInfo<Panel>& t) {
    t.base<Behaviour>();
    t.field("alpha", &Panel::alpha_);
    t.field("depth", &Panel::depth_);
    t.field("clipping", &Panel::clipping_);
    t.field("clipRegion", &Panel::clipRegion_);
    t.field("clipSoftness", &Panel::clipSoftness_);
    t.field("clipOffset", &Panel::clipOffset_);
    t.method("Refresh", &Panel::refresh);
}

float Panel::finalAlpha() const {
    float a = alpha_;
    // Starts at the parent because alpha_ is this panel's own factor. An alpha of 0.5 under one
    // ancestor at 0.5 gives 0.25.
    for (const GameObject* g = gameObject()->parent(); g; g = g->parent()) a *= ownAlpha(*g);
    return a;
}

void Panel::setDepth(int d) {
    depth_ = d;
}

// The region holds the centre in x and y and the full size in z and w: (10, 0, 100, 50) with no
// offset spans x from -40 to 60. Taking min and max keeps the rectangle in order when the
// transform mirrors an axis.
Rect Panel::worldClipRect() const {
    Vec2 c{clipRegion_.x + clipOffset_.x, clipRegion_.y + clipOffset_.y};
    Vec3 a = transform()->transformPoint({c.x - clipRegion_.z / 2, c.y - clipRegion_.w / 2, 0});
    Vec3 b = transform()->transformPoint({c.x + clipRegion_.z / 2, c.y + clipRegion_.w / 2, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Panel::containsWorldPoint(Vec2 p) const {
    return clipping_ == Clipping::None || worldClipRect().contains(p);
}

float Panel::clipAlphaAt(Vec2 p) const {
    if (clipping_ == Clipping::None) return 1;
    Rect r = worldClipRect();
    if (!r.contains(p)) return 0;
    // Softness is given in local units; scale it like the region.
    float sx = r.width() / std::max(clipRegion_.z, 1e-6f) * clipSoftness_.x;
    float sy = r.height() / std::max(clipRegion_.w, 1e-6f) * clipSoftness_.y;
    // Rises from 0 at the edge to 1 at the softness distance: with sx 10, a point 4 inside the
    // nearer side gets 0.4. Zero softness skips the division.
    float ax = sx > 0 ? clamp01(std::min(p.x - r.xMin, r.xMax - p.x) / sx) : 1;
    float ay = sy > 0 ? clamp01(std::min(p.y - r.yMin, r.yMax - p.y) / sy) : 1;
    return ax * ay;
}

const std::vector<Widget*>& Panel::drawList() {
    if (dirty_) {
        std::stable_sort(widgets_.begin(), widgets_.end(), byDepth<Widget>);
        dirty_ = false;
    }
    return widgets_;
}

void Panel::refresh() {
    if (!isActiveAndEnabled()) return;
    std::vector<Widget*> found;
    collect(gameObject(), this, found);
    for (Widget* w : found)
        if (w->panel_ != this) {
            // Taken off the old list first, so that no two panels draw the same widget.
            if (w->panel_) w->panel_->removeWidget(w);
            addWidget(w);
        }
    // Set even when nothing was claimed, so changed widget depths are sorted in by the next
    // drawList().
    dirty_ = true;
}

std::vector<Panel*> Panel::allPanels(World& w) {
    auto list = UIRegistry::of(w).panels;
    // Sorts a copy on each call, so setDepth() needs no flag and the registry keeps its own order.
    std::stable_sort(list.begin(), list.end(), byDepth<Panel>);
    return list;
}

std::vector<Widget*> Panel::drawOrder(World& w) {
    std::vector<Widget*> out;
    for (Panel* p : allPanels(w))
        for (Widget* wd : p->drawList()) out.push_back(wd);
    return out;
}

Panel* Panel::find(const GameObject* g) {
    for (; g; g = g->parent())
        for (auto& c : g->components())
            if (auto* p = dynamic_cast<Panel*>(c.get()); p && p->isActiveAndEnabled()) return p;
    return nullptr;
}

void Panel::onEnable() {
    UIRegistry::add(UIRegistry::of(world()).panels, this);
    refresh();
}

void Panel::onDisable() {
    UIRegistry::remove(UIRegistry::of(world()).panels, this);
    // The loop walks a local list, so refreshPanel() may change panel lists meanwhile.
    auto mine = std::move(widgets_);
    widgets_.clear();
    for (Widget* w : mine) {
        w->panel_ = nullptr;
        w->refreshPanel();
    }
}

void Panel::addWidget(Widget* w) {
    w->panel_ = this;
    widgets_.push_back(w);
    dirty_ = true;
}

void Panel::removeWidget(Widget* w) {
    std::erase(widgets_, w);
    // A widget that already points to another panel keeps that pointer.
    if (w->panel_ == this) w->panel_ = nullptr;
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Panel)
