/*
 * Serves as the battle's HUD link without a screen: most calls only log, and the rest keep the few
 * values the battle needs. While enabled it is the current link. NextMapLoad() takes the round at
 * curRound, moves the index on and loads that round's map; roundChange() hands the pause between
 * rounds to a component on the camera, which calls NextMapLoad() again at its end. resultOpen()
 * passes the outcome to the callback from onResult().
 */
#include "battle/headless/HeadlessHudLink.h"

#include "battle/CharUnit.h"
#include "battle/SheetRow.h"
#include "battle/headless/HeadlessCoin.h"
#include "battle/headless/HeadlessGauge.h"
#include "battle/headless/HeadlessRoundChange.h"
#include "engine/pool/Pool.h"
#include "engine/Transform.h"
#include "shell/BlackScreenLoad.h"
#include "battle/StatParticipant.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "shell/Char.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace battle::headless {

void HeadlessHudLink::describe(engine::TypeInfo<HeadlessHudLink>& t) {
    t.base<engine::Behaviour>();
    t.field("curRound", &HeadlessHudLink::curRound);
    t.field("roundIndexList", &HeadlessHudLink::roundIndexList);
    t.field("stageType", &HeadlessHudLink::stageType);
    t.field("roundCoins", &HeadlessHudLink::roundCoins);
}

void HeadlessHudLink::onEnable() {
    setCurrent(this);
    addCoinTemplates(*gameObject());
}

void HeadlessHudLink::onDestroy() {
    // Only its own entry is cleared, so a link that became current in the meantime stays.
    if (current() == this) setCurrent(nullptr);
}

void HeadlessHudLink::addCoinTemplates(engine::GameObject& owner) {
    engine::World& world = owner.world();
    auto* pool = engine::pool::Pool::find(world, "PoolManager", false);
    // "HeadlessCoin" is added last, so finding it means both templates are in the pool and
    // enabling the link again adds no duplicates.
    if (!pool || pool->hasTemplate("HeadlessCoin")) return;
    engine::GameObject* holder = world.createObject("CoinTemplates", owner.transform());
    // Switched off before the coins are created below it, so the templates themselves are never
    // active in the scene.
    holder->setActive(false);
    for (auto [name, worth] : {std::pair{"HeadlessGold", 50}, std::pair{"HeadlessCoin", 1}}) {
        engine::GameObject* coin = world.createObject(name, holder->transform());
        coin->addComponent<HeadlessCoin>()->worth = worth;
        pool->addTemplate(coin);
    }
}

// One callback for the whole program, returned by reference so that a caller can assign it; it
// does not depend on a link existing and outlives each of them.
std::function<void(ResultType)>& HeadlessHudLink::onResult() {
    static std::function<void(ResultType)> callback;
    return callback;
}

void HeadlessHudLink::NextMapLoad() {
    const int r = curRound;
    const int n = static_cast<int>(roundIndexList.size());
    // An index outside the list gives an empty id instead of a read past the end.
    std::string id = r >= 0 && r < n ? roundIndexList[static_cast<size_t>(r)] : std::string();
    // The sheet is searched by this text, so stray blanks in a cell must not be part of the key.
    id.erase(std::remove_if(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; }), id.end());
    // "bossround" needs all three: a boss stage, its last round and an id starting with "5110019".
    // With three rounds that is only r = 2; the earlier rounds, or a last one with another id, use
    // "morvaneround".
    const char* sheet = stageType == STAGETYPE::BOSS && r == n - 1 && id.rfind("5110019", 0) == 0 ? "bossround"
                        : stageType == STAGETYPE::TRIBUTE                                        ? "tributestageround"
                                                                                                 : "morvaneround";
    // Moved on before the lookup, so the logs count rounds from 1 and the next call takes the next
    // round even if this one has no map.
    curRound = r + 1;
    auto scene = SheetRow(sheet, "iroundindex", id).text("imapimageindex");
    if (!scene) {
        ELOG_ERROR("battle HUD: round {} ({}) has no map; nothing loads", curRound, id);
        return;
    }
    ELOG_INFO("battle HUD: round {} loads {}", curRound, *scene);
    shell::BlackScreenLoad::levelLoad(*scene);
}

void HeadlessHudLink::onDisable() {
    if (current() == this) setCurrent(nullptr);
}

void HeadlessHudLink::update() {
    // Adds the world clock's time only while running; stopping keeps the value, and setCurTime()
    // replaces it.
    if (state == TimerState::run) curSeconds += static_cast<float>(world().clock().deltaTime());
}

void HeadlessHudLink::setTimeState(TimerState s) {
    state = s;
    ELOG_INFO("battle HUD: timer {}", s == TimerState::run ? "running" : "stopped");
}

void HeadlessHudLink::setMaxTime(float seconds) {
    maxSeconds = seconds;
    ELOG_INFO("battle HUD: timer length {} s", seconds);
}

void HeadlessHudLink::setCurTime(float seconds) {
    curSeconds = seconds;
    ELOG_INFO("battle HUD: timer at {} s", seconds);
}

void HeadlessHudLink::setTimer(float fill) { ELOG_INFO("battle HUD: timer bar {}", fill); }

void HeadlessHudLink::setStarMark(const std::string& star, float fraction) {
    ELOG_INFO("battle HUD: {} at {}", star, fraction);
}

void HeadlessHudLink::setFilter() { ELOG_INFO("battle HUD: end filter"); }

void HeadlessHudLink::setGoldLabel(const std::string& text) { ELOG_INFO("battle HUD: gold {}", text); }

void HeadlessHudLink::setSkillUnit(int button, StatParticipant* leader, const shell::Char& hero, int slot, int heroCount,
                                   int index) {
    ELOG_INFO("battle HUD: SkillIcon{} to {} (hero {}, slot {}, {} of {})", button,
              leader ? leader->gameObject()->name() : "none", hero.charIndex, slot, index + 1, heroCount);
}

void HeadlessHudLink::setCharUnit(int icon, CharUnit& group, const shell::Char& hero, int heroCount, int index) {
    ELOG_INFO("battle HUD: CharIcon{} to group {} (hero {}, {} of {})", icon, group.Key(), hero.charIndex, index + 1,
              heroCount);
}

void HeadlessHudLink::hpGageStart() {
    // Later calls to AddEnumyMaxHp() add up from here: 100 and then 250 give 350.
    enemyMaxHp = 0;
    ELOG_INFO("battle HUD: HP totals restart");
}

engine::GameObject* HeadlessHudLink::showBossGageBar(const std::string& bossName) {
    ELOG_INFO("battle HUD: boss bar for \"{}\"", bossName);
    // A bar made by an earlier call is found by its name and used again, so the name here and in
    // createObject() must stay the same.
    if (engine::Transform* bar = transform()->find("bossGageBar")) return bar->gameObject();
    engine::GameObject* bar = world().createObject("bossGageBar", transform());
    bar->addComponent<HeadlessGauge>();
    return bar;
}

void HeadlessHudLink::AddEnumyMaxHp(int hp) {
    enemyMaxHp += hp;
    ELOG_INFO("battle HUD: enemy HP total {}", enemyMaxHp);
}

void HeadlessHudLink::roundChange(engine::GameObject& gameCamera) {
    ELOG_INFO("battle HUD: round change on \"{}\"", gameCamera.name());
    // Adding the component is enough, as its start() runs the whole change.
    gameCamera.addComponent<HeadlessRoundChange>();
}

void HeadlessHudLink::setCoinNum(int coins) {
    coinNum = coins;
    ELOG_INFO("battle HUD: {} coins to the bag", coins);
}

// The names must match the templates from addCoinTemplates(), where gold is worth 50 and a coin 1.
std::string HeadlessHudLink::coinTemplate(bool gold) const { return gold ? "HeadlessGold" : "HeadlessCoin"; }

void HeadlessHudLink::endFilterEnd() { ELOG_INFO("battle HUD: end filter closes"); }

void HeadlessHudLink::end() { resultOpen(ResultType::Victory); }

void HeadlessHudLink::resultOpen(ResultType result) {
    ELOG_INFO("battle result: {} at {:.2f} s", resultName(result), world().clock().time());
    // An empty std::function throws when called, so without a callback the result is only logged.
    if (onResult()) onResult()(result);
}

}  // namespace battle::headless

ENGINE_DESCRIBED(battle::headless::HeadlessHudLink)
