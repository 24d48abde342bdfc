#pragma once
// The camera of the interface layer and the UI's touch handling. Every frame (input phase)
// touches and mouse clicks are tested against the touch areas the UI cameras see, topmost first
// (panel depth, then widget depth, then creation order); a touch that hits no widget goes to the
// world object under it (`Input::worldPicker`, set by the world cameras).
//
// Messages to the touched object, by name: "OnPress" (true on the press, false on the release,
// both to the pressed object), "OnDragStart", "OnDrag" (the move in UI units, a Vec2),
// "OnDragEnd", "OnClick" (released over the pressed object without dragging), "OnScroll" (the
// scroll amount, a float, to the object under the mouse).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

struct TouchInfo {
    int fingerId = 0;
    Vec2 position;       // screen pixels
    Vec2 delta;          // this frame, screen pixels
    Vec2 totalDelta;     // since the press
    Ref<GameObject> pressed;  // the object the touch started on
    Ref<GameObject> current;  // the object under the touch now
    bool dragStarted = false;
    bool isWorld = false;     // the pressed object came from the world picker
};

class UICamera : public Behaviour {
public:
    static void describe(TypeInfo<UICamera>& t);

    float orthographicSize() const { return size_; }
    void setOrthographicSize(float s) { size_ = s; }
    // Layers this camera sees: it tests their touch areas and draws their panels (bit per layer;
    // -1 all). A panel on a layer it does not see is drawn through the world camera that sees it.
    int eventMask() const { return eventMask_; }
    bool seesLayer(int layer) const { return (static_cast<uint32_t>(eventMask_) >> layer) & 1u; }
    void setEventMask(int m) { eventMask_ = m; }
    // Cameras with a higher depth are tested first.
    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }

    // Screen pixels to world space at the camera's plane, and back.
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;
    // The topmost touchable object this camera sees at a screen point.
    GameObject* raycastThis(Vec2 screen) const;

    // The touchable object at a screen point: UI cameras first, then the world picker.
    static GameObject* raycast(World& w, Vec2 screen);
    // The same, UI cameras only.
    static GameObject* raycastUI(World& w, Vec2 screen);
    // The touch being handled (during a message), else the last one handled; none before any.
    static const TouchInfo* currentTouch();
    // The object of the current touch (pressed, else under it).
    static GameObject* touchedObject();
    // Touches and held mouse buttons now.
    static int touchCount();
    // The last press hit a widget (not the world).
    static bool isOverUI();
    // The first enabled UI camera (highest depth).
    static UICamera* main(World& w);
    // The UI camera of the UI root above an object (the highest-depth enabled one below that
    // root), else `main`; none outside every UI root.
    static UICamera* ofRoot(const GameObject& g);

    // Pixels per world unit are fixed by the orthographic size: the screen's height is 2 * size.
    void onEnable() override;
    void onDisable() override;

private:
    float size_ = 1;
    int eventMask_ = -1;
    int depth_ = 0;
    float dragThreshold_ = 10;  // pixels before a press becomes a drag
    friend class UIEvents;
};

}  // namespace engine::ui
