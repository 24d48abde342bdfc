#include "engine/Module.h"

#include "engine/Transform.h"
#include "engine/Describe.h"

namespace engine {

void registerCore() {
    registerComponent<Transform>("Transform");
}

}  // namespace engine
