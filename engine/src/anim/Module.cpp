#include "engine/anim/Module.h"

#include "engine/ContentChecks.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/Describe.h"
#include "engine/Module.h"

namespace engine {

void registerAnimation() {
    // The libraries this one is built on first, so one call registers all it needs.
    registerCore();
    registerComponent<Animation>("Animation");
    registerComponent<Animator>("Animator");
    ContentChecks::instance().add("clip lists and controllers", checkAnimationFiles);
}

}  // namespace engine
