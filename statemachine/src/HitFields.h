#pragma once
// What the ray and line actions write on a hit: the distance, normal, point and object hit, each
// into its field when the field holds a parameter.
#include <memory>

namespace engine {
struct RaycastHit;
}

namespace StateMachine {

class FloatParameter;
class ObjectParameter;
class Vector3Parameter;

void writeHit(const engine::RaycastHit& hit, const std::unique_ptr<FloatParameter>& distance,
              const std::unique_ptr<Vector3Parameter>& normal, const std::unique_ptr<Vector3Parameter>& point,
              const std::unique_ptr<ObjectParameter>& object);

}  // namespace StateMachine
