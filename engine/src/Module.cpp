#include "engine/Module.h"

#include "engine/Transform.h"
#include "engine/TypeInfo.h"

namespace engine {

void registerCore() {
    registerComponent<Transform>("Transform");
}

}  // namespace engine
