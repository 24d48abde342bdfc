#include "battle/headless/HeadlessHudLink.h"

#include "battle/CharUnit.h"
#include "battle/StatParticipant.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "shell/Char.h"

namespace battle::headless {

void HeadlessHudLink::describe(engine::TypeInfo<HeadlessHudLink>& t) {
    t.base<engine::Behaviour>();
    t.field("curRound", &HeadlessHudLink::curRound);
    t.field("roundIndexList", &HeadlessHudLink::roundIndexList);
    t.field("stageType", &HeadlessHudLink::stageType);
    t.field("roundCoins", &HeadlessHudLink::roundCoins);
}

void HeadlessHudLink::onEnable() { setCurrent(this); }

void HeadlessHudLink::onDisable() {
    if (current() == this) setCurrent(nullptr);
}

void HeadlessHudLink::update() {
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
    enemyMaxHp = 0;
    ELOG_INFO("battle HUD: HP totals restart");
}

void HeadlessHudLink::AddEnumyMaxHp(int hp) {
    enemyMaxHp += hp;
    ELOG_INFO("battle HUD: enemy HP total {}", enemyMaxHp);
}

void HeadlessHudLink::roundChange(engine::GameObject& gameCamera) {
    ELOG_INFO("battle HUD: round change on \"{}\"", gameCamera.name());
}

void HeadlessHudLink::setCoinNum(int coins) {
    coinNum = coins;
    ELOG_INFO("battle HUD: {} coins to the bag", coins);
}

std::string HeadlessHudLink::coinTemplate(bool gold) const { return gold ? "HeadlessGold" : "HeadlessCoin"; }

void HeadlessHudLink::endFilterEnd() { ELOG_INFO("battle HUD: end filter closes"); }

void HeadlessHudLink::end() { resultOpen(ResultType::Victory); }

void HeadlessHudLink::resultOpen(ResultType result) { ELOG_INFO("battle result: {}", resultName(result)); }

}  // namespace battle::headless

ENGINE_DESCRIBED(battle::headless::HeadlessHudLink)
