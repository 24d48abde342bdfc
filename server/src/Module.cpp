#include "server/Module.h"

#include "server/CLogicClients.h"
#include "engine/Describe.h"

namespace server {

void registerTypes() {
    engine::registerComponent<server::CLogicClients>("CLogicClients");
}

}  // namespace server
