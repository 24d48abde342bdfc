/*
 * While enabled, bumps the repeat count once straight away, then through a call scheduled by
 * method name with a delay and interval of 3, which disabling cancels.
 */
#include "online/Notice.h"

#include "engine/Describe.h"
#include "engine/Transform.h"

namespace online {

void Notice::describe(engine::TypeInfo<Notice>& t) {
    t.base<engine::Behaviour>();
    t.field("nIndex", &Notice::nIndex);
    t.method("InvokeTextRepeat", &Notice::InvokeTextRepeat);
}

void Notice::onEnable() {
    InvokeTextRepeat();
    invokeRepeating("InvokeTextRepeat", 3, 3);
}

void Notice::onDisable() { cancelInvoke("InvokeTextRepeat"); }

void Notice::InvokeTextRepeat() {
    ++repeats;
    (void)transform()->find("ChatA/Clipping/view/UserName");
}

}  // namespace online

ENGINE_DESCRIBED(online::Notice)
