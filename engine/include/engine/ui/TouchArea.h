#pragma once
// Makes an object touchable by the UI camera: a rectangle (the widget's on the same object
// when no size is given) that catches touches and mouse clicks.
#include "engine/Component.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TouchArea : public Behaviour {
public:
    static void describe(TypeInfo<TouchArea>& t);

    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 center() const { return center_; }
    void setCenter(Vec2 c) { center_ = c; }

    // The area in world space.
    Rect worldRect() const;
    bool contains(Vec2 worldPoint) const;
    // The widget whose depth orders this area: the object's own, else its first in the subtree,
    // else the nearest above.
    Widget* depthWidget() const;

    void onEnable() override;
    void onDisable() override;

private:
    Vec2 size_{};
    Vec2 center_{};
};

}  // namespace engine::ui
