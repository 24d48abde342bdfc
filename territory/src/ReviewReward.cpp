/*
 * Decides, when the app pauses or comes back, whether the player gets the one-time review reward.
 * Pausing stores the clock in the hub; coming back turns it into an absence, and onReturn()
 * chooses between granting now and marking this return so that the next one grants.
 */
#include "ReviewReward.h"

#include "HubParts.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "shell/CustomDelegate.h"
#include "shell/RequestPaths.h"
#include "shell/ResLabel.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "territory/MainUI.h"

#include <string>

namespace territory {

namespace {

constexpr const char* kReviewThanks = "참여해 주셔서 감사합니다!!";

}  // namespace

ReviewReward::Step ReviewReward::onReturn(int64_t absenceTicks, bool marked) {
    // The comparison is strict: an absence of exactly kLongAbsenceTicks, unmarked, still gives
    // Mark.
    if (absenceTicks > MainUI::kLongAbsenceTicks || marked) return Step::Grant;
    return Step::Mark;
}

void ReviewReward::onPause(MainUI& hub, bool paused) {
    if (!hub.gameObject()->activeInHierarchy()) return;
    const auto& u = shell::UserData::userInfo;
    // Both isReview and the recorded guard id block a second grant; the flag works within this run
    // as soon as grant() sets it.
    if (!u || u->isReview || !hub::recorded(*u, "36000") || hub::recorded(*u, MainUI::kReviewGuard)) return;
    const int64_t now = hub.world().clock().nowTicks();
    if (paused) {
        hub.pauseTime = now;
        return;
    }
    if (onReturn(now - hub.pauseTime, hub.isReviewUrlPageView) == Step::Grant) grant();
    else hub.isReviewUrlPageView = true;
}

// The reward goes to the server's record first and its guard id is recorded, so a reload keeps the
// diamonds and no later run grants it again; then the client's copy follows.
void ReviewReward::grant() {
    // Dereferenced without a test because onPause() has already returned if there is no user data.
    auto& u = *shell::UserData::userInfo;
    using Method = shell::ServerLink::Method;
    shell::ServerLink::request(shell::requestpath::kChargePackage, Method::POST,
                               {{"honor", "0"}, {"diamond", std::to_string(MainUI::kReviewDiamonds)}, {"gold", "0"}});
    shell::VelLib::setTutorialListUpdate(MainUI::kReviewGuard, shell::CustomDelegate());
    hub::okDialog(kReviewThanks);
    u.resourcesSet(shell::ResourcesName::diamond, u.resourcesGet(shell::ResourcesName::diamond) + MainUI::kReviewDiamonds);
    shell::ResLabel::labelsUpdate();
    u.isReview = true;
}

}  // namespace territory
