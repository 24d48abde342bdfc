#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    static void describe(TypeInfo<Transform>& t);

    Transform* parent() const;
    // Re-parents; with worldPositionStays the world pose is kept, else the local one.
    void setParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* child(int i) const;
    // Relative path "a/b/c"; finds inactive children too. Empty path: this transform.
    Transform* find(const std::string& path) const;
    bool isChildOf(const Transform* other) const;
    int siblingIndex() const;
    void setSiblingIndex(int i);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(childCount() - 1); }
    void detachChildren();

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        poseChanged();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        poseChanged();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        poseChanged();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 e) {
        localRotation_ = Quat::euler(e);
        poseChanged();
    }

    // The world pose is kept from one read to the next until this transform or one above it
    // changes its local pose or its parent.
    Vec3 position() const {
        if (!worldKnown_) knowWorld();
        return world_.position;
    }
    void setPosition(Vec3 p);
    Quat rotation() const {
        if (!worldKnown_) knowWorld();
        return world_.rotation;
    }
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
    Vec3 lossyScale() const {
        if (!worldKnown_) knowWorld();
        return world_.scale;
    }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    void translate(Vec3 d, Space space = Space::Self);
    void rotate(Vec3 eulerDeg, Space space = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float deg);
    void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
    void lookAt(const Transform& target, Vec3 worldUp = Vec3::up()) { lookAt(target.position(), worldUp); }

    Vec3 transformPoint(Vec3 p) const;
    Vec3 inverseTransformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }
    Vec3 transformVector(Vec3 v) const { return rotation() * Vec3::scale(lossyScale(), v); }

    // Grows with every change of any transform's pose or parent, so a cache of world poses (the
    // physics queries keep one) knows whether it is still current.
    static uint64_t poseEpoch() { return poseEpoch_; }
    static void touchPose() { ++poseEpoch_; }
    // Changes whenever this transform's world pose is derived anew (after a change of its own
    // local pose or of one above it), so what is made from the pose and the parents' (a
    // collider's world shape) is kept while the stamp stays.
    uint64_t worldStamp() const {
        if (!worldKnown_) knowWorld();
        return worldStamp_;
    }

private:
    friend class World;
    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
    };
    // A local pose or the parent changed: the pose epoch grows and the world poses kept here
    // and below are forgotten.
    void poseChanged() {
        ++poseEpoch_;
        forgetWorld();
    }
    void forgetWorld();
    void knowWorld() const;

    static inline uint64_t poseEpoch_ = 0;
    static inline uint64_t worldStamps_ = 0;
    // Kept only while every transform above keeps its own: one that forgets its pose makes the
    // ones below forget theirs, and one learns its pose after its parent's.
    mutable WorldPose world_;
    mutable bool worldKnown_ = false;
    mutable uint64_t worldStamp_ = 0;
    // The world position last set and kept while the local position it gave holds: nothing
    // here or above has changed since, so setting the same again would give the same local
    // position and is skipped. Kept only while every transform above knows its pose, so a
    // change above reaches it when it forgets.
    bool setKnown_ = false;
    Vec3 setWorld_{};
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
