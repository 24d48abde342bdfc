#pragma once
// Event arguments carrying one physics raycast hit.
#include "engine/physics/RaycastHit.h"

namespace shell {

struct CollisionInfo {
    engine::RaycastHit Hit;
};

}  // namespace shell
