/*
 * Puts a coin in the bag as soon as "bagGo" arrives, with no flight. The coin returns to the pool,
 * its worth comes off the HUD link's coinNum, and reaching 0 ends the stage.
 */
#include "battle/headless/HeadlessCoin.h"

#include "battle/BattleStage.h"
#include "battle/headless/HeadlessHudLink.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"

#include <algorithm>

namespace battle::headless {

void HeadlessCoin::describe(engine::TypeInfo<HeadlessCoin>& t) {
    t.base<engine::Behaviour>();
    t.field("worth", &HeadlessCoin::worth);
    t.method("bagGo", &HeadlessCoin::bagGo);
}

void HeadlessCoin::bagGo() {
    world().clock().setTimeScale(1);
    auto* link = dynamic_cast<HeadlessHudLink*>(BattleHudLink::current());
    if (auto* pooled = gameObject()->getComponent<engine::pool::Pooled>()) pooled->despawn();
    if (!link) return;
    // Held at 0, so that a coin of 50 with 30 to come leaves 0 and not -20, and the test for 0
    // below still holds.
    link->coinNum = std::max(0, link->coinNum - worth);
    ELOG_INFO("battle HUD: coin of {} in the bag, {} to come", worth, link->coinNum);
    if (link->coinNum == 0)
        if (BattleStage* stage = BattleStage::battleStage.get()) stage->stageEnd();
}

}  // namespace battle::headless

ENGINE_DESCRIBED(battle::headless::HeadlessCoin)
