/*
 * Sets a spawned copy's position and rotation from the parameters it is passed.
 */
#include "SpawnPlace.h"

#include "FieldReads.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine {

void placeCopy(engine::GameObject& copy, const std::unique_ptr<ObjectParameter>& target,
               const std::unique_ptr<Vector3Parameter>& position, const std::unique_ptr<Vector3Parameter>& rotation) {
    // A target that yields no object is treated like an unused one.
    engine::GameObject* at = given(target) ? sceneObjectOf(target.get()) : nullptr;
    copy.transform()->setPosition(at ? at->transform()->position() : valueOf(position));
    // Only the position can come from the target; its own rotation is ignored.
    copy.transform()->setRotation(engine::Quat::euler(valueOf(rotation)));
}

}  // namespace StateMachine
