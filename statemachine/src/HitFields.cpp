/*
 * Copies the four results of a raycast hit into a node's parameter fields, one writeTo call for
 * each.
 */
#include "HitFields.h"

#include "FieldReads.h"
#include "engine/GameObject.h"
#include "engine/physics/RaycastHit.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine {

void writeHit(const engine::RaycastHit& hit, const std::unique_ptr<FloatParameter>& distance,
              const std::unique_ptr<Vector3Parameter>& normal, const std::unique_ptr<Vector3Parameter>& point,
              const std::unique_ptr<ObjectParameter>& object) {
    writeTo(distance, hit.distance);
    writeTo(normal, hit.normal);
    writeTo(point, hit.point);
    // The game object is wrapped as a reference to the general Object type, since the field is an
    // ObjectParameter and not a GameObjectParameter.
    writeTo(object, engine::Ref<engine::Object>(hit.gameObject()));
}

}  // namespace StateMachine
