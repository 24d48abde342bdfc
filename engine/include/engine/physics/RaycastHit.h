#pragma once
// A ray and what a physics query hit.
#include "engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();  // normalised
    Vec3 point(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    Rigidbody* rigidbody() const;
    // The rigid body's object when the collider has one, else the collider's.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
