#pragma once
// Base of the sphere, box and capsule colliders (and the character controller): a trigger flag,
// a centre in the object's space and the enabled flag. Enabled colliders on active objects take
// part in queries and contacts.
#include "engine/Component.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

// What a solid contact reports to the behaviours of both sides.
struct Collision {
    Collider* collider = nullptr;    // the other side
    Rigidbody* rigidbody = nullptr;  // the other side's body, if any
    GameObject* gameObject = nullptr;
    Vec3 point;
    Vec3 normal;  // pointing from the other side towards this one
    Vec3 relativeVelocity;
};

class Collider : public Behaviour {
public:
    static void describe(TypeInfo<Collider>& t);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool t) {
        isTrigger_ = t;
        ++shapeEpoch_;
    }
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c) { center_ = c; changed(); }

    // The body on this object or the nearest ancestor, if any.
    Rigidbody* attachedRigidbody() const;
    // The shape in world space, current with the transform.
    const geom::Shape& worldShape() const;
    Vec3 boundsMin() const { return worldShape().lo; }
    Vec3 boundsMax() const { return worldShape().hi; }
    Vec3 closestPoint(Vec3 p) const { return geom::closestPoint(worldShape(), p); }
    // This collider alone.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Index in the physics registry (-1 when not registered).
    int registryIndex = -1;
    // Grows with every change of a collider's parameters or of the set of enabled colliders.
    static uint64_t shapeEpoch() { return shapeEpoch_; }
    static void touchShapes() { ++shapeEpoch_; }

protected:
    // What the world shape is made of besides the transform: the centre and the class's own
    // sizes, compared before a kept shape is used (a script may write the sizes as fields).
    struct ShapeInputs {
        Vec3 center;
        float size[4] = {0, 0, 0, 0};
        bool operator==(const ShapeInputs&) const = default;
    };
    virtual geom::Shape computeShape() const = 0;
    virtual ShapeInputs shapeInputs() const = 0;
    void changed() { ++shapeEpoch_; }

private:
    static inline uint64_t shapeEpoch_ = 0;
    bool isTrigger_ = false;
    Vec3 center_;
    // The shape last made, kept while the transform's world stamp and the inputs stay.
    mutable geom::Shape cached_;
    mutable uint64_t cachedStamp_ = 0;
    mutable ShapeInputs cachedInputs_;
};

class SphereCollider : public Collider {
public:
    static void describe(TypeInfo<SphereCollider>& t);
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; changed(); }

protected:
    geom::Shape computeShape() const override;
    ShapeInputs shapeInputs() const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider : public Collider {
public:
    static void describe(TypeInfo<BoxCollider>& t);
    Vec3 size() const { return size_; }
    void setSize(Vec3 s) { size_ = s; changed(); }

protected:
    geom::Shape computeShape() const override;
    ShapeInputs shapeInputs() const override;

private:
    Vec3 size_{1, 1, 1};
};

class CapsuleCollider : public Collider {
public:
    static void describe(TypeInfo<CapsuleCollider>& t);
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; changed(); }
    float height() const { return height_; }
    void setHeight(float h) { height_ = h; changed(); }
    // 0: x, 1: y, 2: z.
    int direction() const { return direction_; }
    void setDirection(int d) { direction_ = d; changed(); }

protected:
    geom::Shape computeShape() const override;
    ShapeInputs shapeInputs() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

namespace detail {
// A capsule of the given local parameters on a transform.
geom::Shape capsuleShape(const Transform& t, Vec3 center, float radius, float height, int direction);
}

}  // namespace engine
