/*
 * Passes a typed coupon code on as a request and hides the box. Without an input field Send logs
 * the fault and leaves the box open, sending nothing.
 */
#include "rewards/CouponPopup.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "server/VelRequests.h"

namespace rewards {

void CouponPopup::describe(engine::TypeInfo<CouponPopup>& t) {
    t.base<engine::Behaviour>();
    t.method("Send", &CouponPopup::Send);
    t.method("Close", &CouponPopup::Close);
}

void CouponPopup::Send(engine::GameObject*) {
    engine::Transform* t = transform()->find(kInput);
    auto* field = t ? t->gameObject()->getComponent<engine::ui::InputField>() : nullptr;
    if (!field) {
        ELOG_ERROR("content error: the coupon box has no input field \"{}\"", kInput);
        return;
    }
    const std::string code = field->value();
    // The code is copied out first, as the request below would otherwise carry the emptied text.
    field->setValue("");
    server::VelRequests::RequestCouponSend(code, nullptr);
    Close(nullptr);
}

void CouponPopup::Close(engine::GameObject*) { gameObject()->setActive(false); }

}  // namespace rewards

ENGINE_DESCRIBED(rewards::CouponPopup)
