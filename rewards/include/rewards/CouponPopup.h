#pragma once
// The coupon box, the template "Cupon_Popup" (the hub keeps one copy). Its send button hands the
// code typed into the field "Input" to the request facade's coupon operation, empties the field and
// closes the box; its close button only closes it. Closing hides the box for the next opening.
#include "engine/Component.h"

namespace rewards {

class CouponPopup : public engine::Behaviour {
public:
    static constexpr const char* kInput = "Input";

    static void describe(engine::TypeInfo<CouponPopup>& t);

    void Send(engine::GameObject* button);
    void Close(engine::GameObject* button);
};

}  // namespace rewards
