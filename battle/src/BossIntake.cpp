/*
 * Applies hits and heals to the boss's HP and shows the result. take() lets a hit through or drops
 * it, plays a random sound, subtracts the varied amount and ends in die() when no HP is left;
 * heal() raises HP up to the maximum. Both pass the new HP to the bar through reportHp(), and the
 * number labels come from the shared pool. The state is kept in BossChar, so an object of this
 * class can be made for a single call.
 */
#include "BossIntake.h"

#include "BossClips.h"
#include "BossPosition.h"
#include "battle/BossChar.h"
#include "battle/BattleHudLink.h"
#include "battle/DamageMessage.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "shell/SoundManager.h"
#include "worldmap/Launch.h"

#include <algorithm>

namespace battle {

namespace {

constexpr const char* kDeadTag = "Untagged";

float draw() { return engine::Random::stream("battle").value(); }

}  // namespace

// The jitter never turns a hit into a heal: with 1 HP left an amount of 0 kills on k of 3 or 4.
void BossIntake::take(int amount) {
    if (boss.stats.curHp < 1 || boss.isSkillUesing) return;
    // Drawn even when there is no sound manager, so a hit that gets this far takes two values from
    // the "battle" stream either way.
    const float r = draw();
    if (auto* sound = shell::SoundManager::my.get()) {
        // Tested from the highest limit down: 0.8 fails the first test and plays "kiru2", and 0.55
        // or less stays silent.
        if (r > 0.85f) sound->effectSoundDelayPlay("kiru1");
        else if (r > 0.7f) sound->effectSoundDelayPlay("kiru2");
        else if (r > 0.55f) sound->effectSoundDelayPlay("kiru3");
    }
    // The draw is scaled to a whole number and its remainder by 5 taken: 0.00390625 gives 3906 and
    // k = 1, so an amount of 10 costs 10 - 2 + 1 = 9 HP.
    const int k = static_cast<int>(draw() * 1'000'000.0f) % 5;
    boss.stats.curHp -= std::max(0, amount - 2 + k);
    reportHp();
    if (boss.stats.curHp > 0 || boss.isDead()) return;
    die();
}

void BossIntake::die() {
    boss.bossPosMove(0);
    boss.stopRoutine("skillChack");
    boss.gameObject()->setTag(kDeadTag);
    boss.AIReset();
    BossClips(boss).play("Dead01");
    auto mapPart = &BossPosition::mapPart;
    if (BattleHudLink::currentLaunch().raid)
        if (engine::Transform* ground = mapPart("MapTexture/Gound")) ground->gameObject()->setActive(false);
    ELOG_INFO("battle: boss {} falls at {:.2f} s", boss.gameObject()->name(), boss.world().clock().time());
}

void BossIntake::heal(int amount) {
    if (boss.isDead()) return;
    // The label shows the amount asked for, not the HP gained: 30 on a boss with 90 of 100 HP
    // shows 30 and ends at 100.
    healLabel(amount);
    boss.stats.curHp = std::min(boss.stats.hp, boss.stats.curHp + amount);
    reportHp();
}

void BossIntake::reportHp() {
    if (engine::GameObject* bar = boss.HpBar()) bar->sendMessage("curHpSet", engine::Value(boss.stats.curHp));
}

void BossIntake::healLabel(int amount) {
    auto* pool = engine::pool::Pool::shared(boss.world());
    engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr;
    if (!label) return;
    DamageMessage message;
    message.damage = amount;
    message.targetPos = boss.gaugePoint();
    label->gameObject()->sendMessage("healMessage", engine::Value::ofStruct(message), true);
}

void BossIntake::damageLabel(int amount) {
    auto* pool = engine::pool::Pool::shared(boss.world());
    engine::Transform* label = pool ? pool->spawn("DamageLabel") : nullptr;
    if (!label) return;
    models::bremto::OvrinChar* m = boss.model();
    DamageMessage message{amount, boss.gaugePoint(), m && m->isEnumy, 1.0f};
    label->gameObject()->sendMessage("damageMessage", engine::Value::ofStruct(message), true);
}

}  // namespace battle
