#include "engine/nav/Module.h"

#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/Describe.h"

namespace engine {

void registerNavigation() {
    registerComponent<NavArea>("NavArea");
    registerComponent<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
