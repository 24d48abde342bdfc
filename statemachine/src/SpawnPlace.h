#pragma once
// Where the spawning actions put a fresh copy: at the target object's world position when the
// target field is given (not "Don't Use") and holds a live object, else at `position`; turned by
// the Euler angles `rotation`.
#include <memory>

namespace engine {
class GameObject;
}

namespace StateMachine {

class ObjectParameter;
class Vector3Parameter;

void placeCopy(engine::GameObject& copy, const std::unique_ptr<ObjectParameter>& target,
               const std::unique_ptr<Vector3Parameter>& position, const std::unique_ptr<Vector3Parameter>& rotation);

}  // namespace StateMachine
