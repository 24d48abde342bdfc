#include "rewards/Module.h"

#include "engine/Describe.h"
#include "rewards/ChargeShop.h"
#include "rewards/ContinentReward.h"
#include "rewards/CouponPopup.h"
#include "shell/Module.h"

namespace rewards {

void registerTypes() {
    // The shell first. The local server behind the request facade is not registered here: its
    // registration installs the shell's server link, which the game (and a test that means it)
    // does on its own.
    shell::registerTypes();
    engine::registerComponent<rewards::CouponPopup>("CouponPopup");
    engine::registerComponent<rewards::ChargeShop>("ChargeShop");
    engine::registerComponent<rewards::ContinentReward>("ContinentReward");
}

}  // namespace rewards
