#pragma once
// Base of the 2D colliders (box and circle): shapes in the x-y plane with a trigger flag, an
// offset in the object's space and the enabled flag. Enabled 2D colliders on active objects take
// part in the 2D contacts, which touch 2D colliders only. Their callbacks are messages by name:
// "onTriggerEnter2D/Stay2D/Exit2D" (the other Collider2D) and "onCollisionEnter2D/Stay2D/Exit2D"
// (a Collision2D).
#include "engine/Component.h"
#include "engine/physics/Geometry2D.h"

namespace engine {

class Rigidbody;
class Collider2D;

// What a solid 2D contact reports to the behaviours of both sides.
struct Collision2D {
    Collider2D* collider = nullptr;  // the other side
    Rigidbody* rigidbody = nullptr;  // the other side's body, if any
    GameObject* gameObject = nullptr;  // the other side's body's object, else its collider's
};

class Collider2D : public Behaviour {
public:
    static void describe(TypeInfo<Collider2D>& t);
    ~Collider2D() override;

    bool isTrigger = false;
    Vec2 offset;

    // The body on this object or the nearest ancestor, if any.
    Rigidbody* attachedRigidbody() const;
    // The shape in the world's x-y plane, current with the transform.
    virtual geom2d::Shape worldShape() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Index in the 2D registry (-1 when not registered).
    int registryIndex = -1;

protected:
    // The offset point in the world's x-y plane.
    Vec2 worldCentre() const;
    // The object's scale in x and y, unsigned.
    Vec2 planarScale() const;
};

}  // namespace engine
