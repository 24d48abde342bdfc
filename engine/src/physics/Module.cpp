#include "engine/physics/Module.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/Describe.h"

namespace engine {

void registerPhysics() {
    registerComponent<BoxCollider>("BoxCollider");
    registerComponent<CapsuleCollider>("CapsuleCollider");
    registerComponent<CharacterController>("CharacterController");
    registerComponent<Rigidbody>("Rigidbody");
    registerComponent<SphereCollider>("SphereCollider");
}

}  // namespace engine
