#include "engine/nav/Module.h"

#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/Describe.h"
#include "engine/Module.h"

namespace engine {

void registerNavigation() {
    // The libraries this one is built on first, so one call registers all it needs.
    registerCore();
    registerComponent<NavArea>("NavArea");
    registerComponent<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
