#include "rewards/Module.h"

#include "engine/Describe.h"
#include "rewards/ChargeShop.h"
#include "rewards/ContinentReward.h"
#include "rewards/CouponPopup.h"
#include "server/Module.h"

namespace rewards {

void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    server::registerTypes();
    engine::registerComponent<rewards::CouponPopup>("CouponPopup");
    engine::registerComponent<rewards::ChargeShop>("ChargeShop");
    engine::registerComponent<rewards::ContinentReward>("ContinentReward");
}

}  // namespace rewards
