/*
 * Scrolls the enclosing scroll view so that one of this object's children sits in the middle. It
 * listens for the end of a drag, picks the active child nearest to the view's centre and moves the
 * view to it; centerOn() can also be called directly with a chosen child.
 */
#include "engine/ui/CenterOnChild.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Describe.h"

#include <limits>

namespace engine::ui {

void CenterOnChild::describe(TypeInfo<CenterOnChild>& t) {
    t.base<Behaviour>();
    t.method("Recenter", &CenterOnChild::recenter);
}

ScrollView* CenterOnChild::scrollView() const {
    // The search starts at this object itself and goes up, so the nearest scroll view wins.
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* s = g->getComponent<ScrollView>()) return s;
    return nullptr;
}

void CenterOnChild::onEnable() {
    ScrollView* s = scrollView();
    if (!s) return;
    // The listener holds a reference it can test, in case this component is gone when a drag ends.
    Ref<CenterOnChild> self(this);
    listening_ = Ref<ScrollView>(s);
    listener_ = s->dragFinished().add([self] {
        if (self && self->isActiveAndEnabled()) self->recenter();
    });
}

void CenterOnChild::onDisable() {
    // Removes from the view that was subscribed to, even if the object has since moved under
    // another.
    if (listening_) listening_->dragFinished().remove(listener_);
    listening_.reset();
}

void CenterOnChild::recenter() {
    ScrollView* s = scrollView();
    if (!s) return;
    Rect v = s->viewRect();
    Vec3 centre = s->transform()->transformPoint({(v.xMin + v.xMax) / 2, (v.yMin + v.yMax) / 2, 0});
    Transform* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (int i = 0; i < transform()->childCount(); ++i) {
        Transform* c = transform()->child(i);
        if (!c->gameObject()->activeInHierarchy()) continue;
        Vec3 d = c->position() - centre;
        // Squared distance is enough for comparing, and depth is ignored. On a tie the earlier
        // child wins.
        float dist = d.x * d.x + d.y * d.y;
        if (dist < bestDist) {
            bestDist = dist;
            best = c;
        }
    }
    if (best) centerOn(best);
}

void CenterOnChild::centerOn(Transform* child) {
    ScrollView* s = scrollView();
    if (!s || !child) return;
    Rect v = s->viewRect();
    // The child's position is brought into the view's space to match viewRect(). With the centre
    // at 50 and the child at 80, the move is -30.
    Vec3 local = s->transform()->inverseTransformPoint(child->position());
    // Moving the panel by d moves the content by d past the view.
    s->moveRelative({(v.xMin + v.xMax) / 2 - local.x, (v.yMin + v.yMax) / 2 - local.y, 0});
    // Stored before the event, so listeners already see the new centred child.
    centered_ = Ref<GameObject>(child->gameObject());
    centered_event_.invoke(child->gameObject());
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::CenterOnChild)
