/*
 * Passes hits on this object to the boss's game object as messages. start() finds the boss by
 * class name in the script list and keeps it in bossGO; boss() repeats that search while the
 * reference is empty, and forward() drops a hit when no active boss is found. Enabling the field
 * tags it "Enumy" and adds it to the script list, and disabling it undoes both.
 */
#include "battle/BossDamageField.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Value.h"

namespace battle {

namespace {

constexpr const char* kFieldTag = "Enumy";
constexpr const char* kOffTag = "Untagged";

}  // namespace

// The strings are what a caller by name has to match, so a string must change together with its
// senders, while the C++ name beside it can change alone.
void BossDamageField::describe(engine::TypeInfo<BossDamageField>& t) {
    t.base<OvrinBehaviourScript>();
    t.method("getDamage", &BossDamageField::getDamage);
    t.method("getDamageCri", &BossDamageField::getDamageCri);
    t.method("getMagicAttDamage", &BossDamageField::getMagicAttDamage);
    t.method("getMagicAttDamageCri", &BossDamageField::getMagicAttDamageCri);
    t.method("getDefAttDamage", &BossDamageField::getDefAttDamage);
    t.method("getDefAttDamageCri", &BossDamageField::getDefAttDamageCri);
    t.method("getDiaDamage", &BossDamageField::getDiaDamage);
    t.method("getDiaDamageCri", &BossDamageField::getDiaDamageCri);
    t.method("getEffectDamage", &BossDamageField::getEffectDamage);
    t.method("skillGetDamage", &BossDamageField::skillGetDamage);
    t.method("skillGetDamageCri", &BossDamageField::skillGetDamageCri);
    t.method("setBattleStartParameter", &BossDamageField::setBattleStartParameter);
    t.method("endDestoryEnumy", &BossDamageField::endDestoryEnumy);
}

// No buff storage: the base start is not run.
void BossDamageField::start() {
    setClassName();
    // Cleared before the search, so a search without a result leaves the reference empty and the
    // next hit looks again.
    bossGO.reset();
    for (const auto& p : OvrinScriptList())
        if (p && p->getClassName() == "BossChar") {
            bossGO = engine::Ref<engine::GameObject>(p->gameObject());
            break;
        }
}

void BossDamageField::onEnable() {
    // The class name is set before the script joins the list, since searches like the one in
    // start() tell the entries apart by it.
    setClassName();
    gameObject()->setTag(kFieldTag);
    scriptListAdd();
}

void BossDamageField::onDisable() {
    gameObject()->setTag(kOffTag);
    scriptListRemove();
}

void BossDamageField::onDestroy() { OvrinBehaviourScript::onDestroy(); }

void BossDamageField::getEffectDamage(float share) { forward("getEffectDamage", engine::Value(share)); }
void BossDamageField::skillGetDamage(SkillDamage hit) { forward("skillGetDamage", engine::Value::ofStruct(hit)); }
void BossDamageField::skillGetDamageCri(SkillDamage hit) { forward("skillGetDamageCri", engine::Value::ofStruct(hit)); }

// An int is wrapped and takes the same path as the float and struct payloads, so the check of the
// target stands in one place.
void BossDamageField::forward(const char* message, int amount) { forward(message, engine::Value(amount)); }

// The boss may start after the field (both come up in the same frame): it is looked for again.
engine::GameObject* BossDamageField::boss() {
    // Calling start() again is harmless: it sets the class name and repeats the search, nothing
    // more.
    if (!bossGO) start();
    return bossGO.get();
}

void BossDamageField::forward(const char* message, const engine::Value& amount) {
    engine::GameObject* target = boss();
    if (!target || !target->activeInHierarchy()) return;
    target->sendMessage(message, amount, true);
}

}  // namespace battle

ENGINE_DESCRIBED(battle::BossDamageField)
