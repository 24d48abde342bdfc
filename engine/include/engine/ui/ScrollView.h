#pragma once
// Scrolls the panel on its object: a drag moves the panel and shifts its clip offset the other
// way, so the clip region stays where it is and the content slides through it. On release the
// content is pulled back inside the region (when restricted). Children forward their drags with
// a DragScrollView.
#include "engine/Event.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

enum class Movement { Horizontal, Vertical, Unrestricted };

class ScrollView : public Behaviour {
public:
    static void describe(TypeInfo<ScrollView>& t);

    Movement movement() const { return movement_; }
    void setMovement(Movement m) { movement_ = m; }
    bool scrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool e) { scrollEnabled_ = e; }
    Panel* panel() const;

    // Moves the content by a local offset (keeps the clip region in place).
    void moveRelative(Vec3 delta);
    // Back to where the view started.
    void resetPosition();
    // The content's bounds in the panel's local units.
    Rect bounds() const;
    // The visible region in the panel's local units.
    Rect viewRect() const;
    // Pulls the content back inside the view; true when it moved.
    bool restrictWithinBounds();
    bool isDragging() const { return dragging_; }
    Event<>& dragFinished() { return dragFinished_; }

    void OnPress(bool down);
    void OnDrag(Vec2 worldDelta);

    void awake() override;

private:
    Movement movement_ = Movement::Vertical;
    bool scrollEnabled_ = true;
    bool restrictWithinPanel_ = true;
    bool dragging_ = false;
    Vec3 startPosition_{};
    Vec2 startClipOffset_{};
    Event<> dragFinished_;
};

// Forwards the drags on a child (an item of the list) to a scroll view.
class DragScrollView : public Behaviour {
public:
    static void describe(TypeInfo<DragScrollView>& t);
    ScrollView* scrollView() const { return scrollView_.get(); }
    void OnPress(bool down);
    void OnDrag(Vec2 worldDelta);
    void awake() override;

private:
    Ref<ScrollView> scrollView_;
};

}  // namespace engine::ui
