/*
 * Scrolls by moving the panel's transform one way and its clip offset the other, so the content
 * slides under a view that stays put. A press starts a drag, OnDrag() moves while it lasts, and
 * the release pulls the content back into view if so set, then fires the finished event.
 * DragScrollView forwards press and drag from another object to its scroll view.
 */
#include "engine/ui/ScrollView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine::ui {

void ScrollView::describe(TypeInfo<ScrollView>& t) {
    t.base<Behaviour>();
    t.field("movement", &ScrollView::movement_);
    t.field("scrollEnabled", &ScrollView::scrollEnabled_);
    t.field("restrictWithinPanel", &ScrollView::restrictWithinPanel_);
    t.method("OnPress", &ScrollView::OnPress);
    t.method("OnDrag", &ScrollView::OnDrag);
    t.method("ResetPosition", &ScrollView::resetPosition);
}

Panel* ScrollView::panel() const { return gameObject()->getComponent<Panel>(); }

void ScrollView::awake() {
    // Position and clip offset are stored as a pair, since resetPosition() must restore both to
    // bring the same view back.
    startPosition_ = transform()->localPosition();
    if (Panel* p = panel()) startClipOffset_ = p->clipOffset();
}

void ScrollView::moveRelative(Vec3 d) {
    if (movement_ == Movement::Horizontal) d.y = 0;
    if (movement_ == Movement::Vertical) d.x = 0;
    d.z = 0;
    transform()->setLocalPosition(transform()->localPosition() + d);
    // The opposite shift cancels the move: at local scale 1, moving by 10 lowers the offset by 10
    // and the clip rectangle stays where it was.
    if (Panel* p = panel()) p->setClipOffset(p->clipOffset() - Vec2{d.x, d.y});
}

void ScrollView::resetPosition() {
    transform()->setLocalPosition(startPosition_);
    if (Panel* p = panel()) p->setClipOffset(startClipOffset_);
}

Rect ScrollView::bounds() const {
    Panel* p = panel();
    if (!p) return {};
    return localBounds(p->drawList(), *transform());
}

Rect ScrollView::viewRect() const {
    Panel* p = panel();
    if (!p) return {};
    Vec4 c = p->clipRegion();
    Vec2 o = p->clipOffset();
    return {c.x + o.x - c.z / 2, c.y + o.y - c.w / 2, c.x + o.x + c.z / 2, c.y + o.y + c.w / 2};
}

namespace {
// The shift that brings [lo, hi] inside [vlo, vhi]; content smaller than the view aligns to
// `alignLow` (left) or the high end (top).
float restrictAxis(float lo, float hi, float vlo, float vhi, bool alignLow) {
    // Content 0 to 50 in a view 10 to 110 shifts by 10 to align low, or by 60 to align high.
    if (hi - lo <= vhi - vlo) return alignLow ? vlo - lo : vhi - hi;
    // Larger content moves only to close a gap: 20 to 200 in a view 0 to 100 shifts by -20, while
    // content that covers the view on both sides stays.
    if (lo > vlo) return vlo - lo;
    if (hi < vhi) return vhi - hi;
    return 0;
}
}  // namespace

bool ScrollView::restrictWithinBounds() {
    Rect b = bounds(), v = viewRect();
    Vec3 shift{};
    if (movement_ != Movement::Vertical) shift.x = restrictAxis(b.xMin, b.xMax, v.xMin, v.xMax, true);
    if (movement_ != Movement::Horizontal) shift.y = restrictAxis(b.yMin, b.yMax, v.yMin, v.yMax, false);
    // Tiny shifts from rounding count as none, so the result stays false for content already in
    // place.
    if (std::abs(shift.x) < 1e-4f && std::abs(shift.y) < 1e-4f) return false;
    // Moving the panel by s moves the content by s past the fixed view.
    moveRelative({shift.x, shift.y, 0});
    return true;
}

void ScrollView::OnPress(bool down) {
    if (down) {
        dragging_ = scrollEnabled_ && isActiveAndEnabled();
        return;
    }
    // A release without an accepted press fires no event. scrollEnabled_ is not asked again, so a
    // drag in progress still finishes after scrolling is switched off.
    if (!dragging_) return;
    dragging_ = false;
    if (restrictWithinPanel_) restrictWithinBounds();
    dragFinished_.invoke();
}

void ScrollView::OnDrag(Vec2 wd) {
    if (!dragging_ || !scrollEnabled_ || !isActiveAndEnabled()) return;
    Transform* parent = transform()->parent();
    Vec3 d{wd.x, wd.y, 0};
    if (parent) {
        Vec3 o = transform()->position();
        // Local positions are in the parent's space, so the world distance is converted. The
        // difference of two converted points cancels the parent's own position: under a parent
        // scaled by 0.5, a distance of 10 becomes 20.
        d = parent->inverseTransformPoint(o + d) - parent->inverseTransformPoint(o);
    }
    moveRelative(d);
}

void DragScrollView::describe(TypeInfo<DragScrollView>& t) {
    t.base<Behaviour>();
    t.field("scrollView", &DragScrollView::scrollView_);
    t.method("OnPress", &DragScrollView::OnPress);
    t.method("OnDrag", &DragScrollView::OnDrag);
}

void DragScrollView::awake() {
    // A scroll view set in content is kept; otherwise the nearest one wins, from this object
    // upward.
    if (!scrollView_)
        for (GameObject* g = gameObject(); g && !scrollView_; g = g->parent())
            if (auto* s = g->getComponent<ScrollView>()) scrollView_ = Ref<ScrollView>(s);
}

void DragScrollView::OnPress(bool down) {
    // A scroll view on this same object has its own OnPress and OnDrag, so forwarding could handle
    // one event twice.
    if (scrollView_ && scrollView_->gameObject() != gameObject()) scrollView_->OnPress(down);
}

void DragScrollView::OnDrag(Vec2 d) {
    if (scrollView_ && scrollView_->gameObject() != gameObject()) scrollView_->OnDrag(d);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::ScrollView)
ENGINE_DESCRIBED(engine::ui::DragScrollView)
