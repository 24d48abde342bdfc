#include "engine/physics/Module.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/Describe.h"
#include "engine/Module.h"
#include "engine/render/Module.h"

namespace engine {

void registerPhysics() {
    // The libraries this one is built on first, so one call registers all it needs.
    registerCore();
    registerRendering();
    registerComponent<BoxCollider>("BoxCollider");
    registerComponent<BoxCollider2D>("BoxCollider2D");
    registerComponent<CapsuleCollider>("CapsuleCollider");
    registerComponent<CharacterController>("CharacterController");
    registerComponent<CircleCollider2D>("CircleCollider2D");
    registerComponent<Rigidbody>("Rigidbody");
    registerComponent<SphereCollider>("SphereCollider");
}

}  // namespace engine
