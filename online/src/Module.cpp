#include "online/Module.h"

#include "cutscenes/Module.h"
#include "engine/Describe.h"
#include "online/Notice.h"
#include "online/NoticeManager.h"

namespace online {

void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    cutscenes::registerTypes();
    engine::registerComponent<NoticeManager>("NoticeManager");
    engine::registerComponent<Notice>("Notice");
}

}  // namespace online
