#pragma once
// A model's body description, which an animator's body work (target matching, inverse
// kinematics) goes by. Avatars are assets of the world's animation system, one per name; they
// carry no data of their own, so an animator's avatar is state that the game can read and swap.
#include "engine/Object.h"

#include <string>
#include <utility>

namespace engine {

// The body parts a target match can bring to a target.
enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };
// The limbs inverse kinematics places.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

class Avatar : public Object {
public:
    explicit Avatar(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
