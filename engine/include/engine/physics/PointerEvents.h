#pragma once
// Pointer 0 (the mouse, or the first touch) against the colliders seen by the cameras. Each
// frame's input phase sends, by message name to the collider's object: "onMouseEnter" and
// "onMouseExit" as the pointer moves over and off it, "onMouseOver" in every frame it is over
// it (after "onMouseEnter" in the first), "onMouseDown" when pressed on it,
// "onMouseDrag" every later frame while held, "onMouseUp" on release (to the collider pressed)
// and "onMouseUpAsButton" when released over that same collider. It also serves the input's
// world picker.

#include "engine/Math.h"
#include "engine/Object.h"

#include <memory>

namespace engine {

class World;
class Collider;

class PointerEvents {
public:
    explicit PointerEvents(World& w);
    static PointerEvents& of(World& w);

    // The collider under a screen point through the cameras, highest depth first; none when
    // no camera sees one there.
    Collider* pick(Vec2 screenPoint) const;

private:
    void frame();
    World& world_;
    Ref<Collider> hovered_, pressed_;
};

}  // namespace engine
