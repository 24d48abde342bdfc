/*
 * Runs a battle unit's looks: it attaches weapons, gives the unit its own copy of a shared effect
 * set, and plays clips by category or number, mirrored on a UI object. Weapon codes come from the
 * caller, from weaponName or from digits in the object's name, and are looked up in the item
 * registry. Start hides the unit, prepares its effects and references, then shows it after a
 * delay. The flag isDie gates both play methods, so after death only death clips pass until re_gen
 * clears it. The effect set and the death clip counter are static and shared by all units.
 */
#include "bremto/BRBattle_charManager.h"

#include "bremto/AnimationNameManager.h"
#include "bremto/BR_itemSelectData.h"
#include "bremto/EffectManager.h"
#include "bremto/ItemGOManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

namespace models::bremto {

engine::Ref<engine::GameObject> BRBattle_charManager::effectSet;
int BRBattle_charManager::deadIndex = 0;

namespace {

const std::vector<std::string> kSharedEffects = {"023007", "023010", "023001", "023004", "023048", "023050"};

// Pads to the width of the registry keys: 42001 gives "042001". A longer number is kept whole.
std::string sixDigits(long long n) { return fmt::format("{:06d}", n); }

void resetLocalPose(engine::Transform* t) {
    t->setLocalPosition({});
    t->setLocalRotation(engine::Quat::identity());
    t->setLocalScale(engine::Vec3::one());
}

// Destroys at once, not at the end of the frame, because callers attach a new copy next and later
// read child 0 as the current weapon.
void destroyFirstChild(engine::World& w, engine::Transform* parent) {
    if (parent->childCount() > 0) w.destroyImmediate(parent->child(0)->gameObject());
}

// Must cover whatever deadString holds: die sets isDie before it plays, so a category missing here
// would be refused by animation_Play.
bool isDeathCategory(const std::string& c) { return c == "Dead01" || c == "Dead03" || c == "Dead04"; }

}  // namespace

BRBattle_charManager::BRBattle_charManager() : deadString{"Dead01", "Dead03", "Dead04"} {}

void BRBattle_charManager::describe(engine::TypeInfo<BRBattle_charManager>& t) {
    t.base<engine::Behaviour>();
    t.field("playAniName", &BRBattle_charManager::playAniName);
    t.field("isDie", &BRBattle_charManager::isDie);
    t.field("weaponName", &BRBattle_charManager::weaponName);
    t.field("uiobject", &BRBattle_charManager::uiobject);
    t.field("smr", &BRBattle_charManager::smr);
    t.field("shadow", &BRBattle_charManager::shadow);
    t.field("myTansform", &BRBattle_charManager::myTansform);
    t.field("myAnimation", &BRBattle_charManager::myAnimation);
    t.field("item1_parent", &BRBattle_charManager::item1_parent);
    t.field("item2_parent", &BRBattle_charManager::item2_parent);
    t.field("skill1", &BRBattle_charManager::skill1);
    t.field("skill2", &BRBattle_charManager::skill2);
    t.field("skill3", &BRBattle_charManager::skill3);
    t.field("fireItemStartPosition", &BRBattle_charManager::fireItemStartPosition);
    t.field("effect", &BRBattle_charManager::effect);
    t.field("isIdle", &BRBattle_charManager::isIdle);
    t.field("item", &BRBattle_charManager::item);
    t.field("deadString", &BRBattle_charManager::deadString);
    t.method("itemSet", static_cast<void (BRBattle_charManager::*)(std::string)>(&BRBattle_charManager::itemSet));
    t.method("animation_Play", &BRBattle_charManager::animation_Play);
    t.method("aniamtion_p", &BRBattle_charManager::aniamtion_p);
    t.method("animation_ModeSet_Default", &BRBattle_charManager::animation_ModeSet_Default);
    t.method("animation_ModeSet_Once", &BRBattle_charManager::animation_ModeSet_Once);
    t.method("animation_ModeSet_Loop", &BRBattle_charManager::animation_ModeSet_Loop);
    t.method("animation_ModeSet_PingPong", &BRBattle_charManager::animation_ModeSet_PingPong);
    t.method("uiObjectSet", &BRBattle_charManager::uiObjectSet);
    t.method("die", &BRBattle_charManager::die);
    t.method("re_gen", &BRBattle_charManager::re_gen);
    t.method("Destroy", &BRBattle_charManager::Destroy);
    t.routine("dieCoroutine", &BRBattle_charManager::dieCoroutine);
    t.routine("startSetting", &BRBattle_charManager::startSetting);
}

// Instantiated objects carry a clone suffix, which has to go before the name is read as a number
// or by position.
std::string BRBattle_charManager::plainName() const { return engine::text::withoutClone(gameObject()->name()); }

// The class is the third character of the name: "012001" gives 2. A short name or a non-digit
// there gives -1.
int BRBattle_charManager::classDigit() const {
    const std::string n = plainName();
    return n.size() > 2 && n[2] >= '0' && n[2] <= '9' ? n[2] - '0' : -1;
}

void BRBattle_charManager::onEnable() {
    // A unit with item already filled keeps its weapons when it is enabled again.
    if (!item.empty()) return;
    std::string code = weaponName;
    if (code.empty()) {
        const int c = classDigit();
        if (c > 5) return;
        std::string bare = plainName();
        std::erase(bare, '_');
        // Classes 1 to 4 get their default from the formula, so class 2 gives 42001 and "042001";
        // class 5 gets "047001". In other cases the code stays empty and itemSet derives the key
        // from the unit's own number.
        if (bare.size() == 6 && BR_itemSelectData::my && c > 0) code = sixDigits(c == 5 ? 47001 : c * 1000 + 40001);
    }
    itemSet(code);
}

// The old weapon goes before the lookup result is known, so an unknown key or a missing registry
// leaves the hand empty. Each hand is handled only if its anchor is set.
void BRBattle_charManager::itemSet(std::string code) {
    const TemplateDic* items = ItemGOManager::my ? &ItemGOManager::my->itemDic : nullptr;
    auto lookUp = [items](const std::string& key) -> std::shared_ptr<const engine::Template> {
        if (!items) return nullptr;
        auto it = items->find(key);
        return it == items->end() ? nullptr : it->second;
    };
    const long long own = engine::text::toInt(plainName(), 0);
    if (item1_parent) {
        destroyFirstChild(world(), item1_parent.get());
        // With no code, unit "012001" looks for 12001 + 10000, that is "022001".
        const std::string key = code.empty() ? sixDigits(own + 10000) : code;
        if (auto tmpl = lookUp(key)) resetLocalPose(world().instantiate(*tmpl, item1_parent.get())->transform());
    }
    const std::string n = plainName();
    const char cls = n.size() > 2 ? n[2] : '\0';
    // Only classes 1 and 5 carry a second weapon, whose key is the main key plus 4000: code
    // "041001" pairs with "045001", and unit "011001" without a code pairs "021001" with "025001".
    if ((cls == '1' || cls == '5') && item2_parent) {
        destroyFirstChild(world(), item2_parent.get());
        const std::string key = code.empty() ? "0" + std::to_string(own + 14000)
                                             : sixDigits(engine::text::toInt(code, 0) + 4000);
        if (auto tmpl = lookUp(key)) {
            engine::Transform* copy = world().instantiate(*tmpl, item2_parent.get())->transform();
            resetLocalPose(copy);
            // Has to follow resetLocalPose, which sets the scale back to one.
            copy->setLocalScale({-1, -1, -1});  // the mirrored off-hand copy
        }
    }
}

// Relies on itemSet having put the new copy at child 0. The renderer is looked for on that copy's
// first child, and a weapon built otherwise keeps its material.
void BRBattle_charManager::itemSet(const std::string& code, const std::shared_ptr<engine::Material>& material) {
    itemSet(code);
    for (const auto& parent : {item1_parent, item2_parent}) {
        if (!parent || parent->childCount() == 0) continue;
        engine::Transform* attached = parent->child(0);
        if (attached->childCount() == 0) continue;
        if (auto* r = attached->child(0)->gameObject()->getComponent<engine::Renderer>()) r->setSharedMaterial(material);
    }
}

void BRBattle_charManager::itemMaterialSet(const std::shared_ptr<engine::Material>& material) {
    auto dress = [&material](const engine::Ref<engine::Transform>& parent) {
        if (!parent || parent->childCount() == 0 || parent->child(0)->childCount() == 0) return;
        if (auto* r = parent->child(0)->child(0)->gameObject()->getComponent<engine::Renderer>()) r->setSharedMaterial(material);
    };
    dress(item1_parent);
    const std::string n = plainName();
    if (n.size() > 2 && n[2] == '1') dress(item2_parent);
}

void BRBattle_charManager::smr_MaterialSet(const std::shared_ptr<engine::Material>& material) {
    if (smr) smr->setSharedMaterial(material);
}

// The first caller builds the set for everyone; while it exists, later calls return at once and
// their names are ignored. Names without a template are skipped.
void BRBattle_charManager::effectSetting(const std::vector<std::string>& names) {
    if (effectSet) return;
    engine::GameObject* root = world().find("Root");
    engine::GameObject* set = world().createObject("Effect", root ? root->transform() : nullptr);
    effectSet = engine::Ref<engine::GameObject>(set);
    for (const std::string& name : names) {
        if (!EffectManager::my) break;
        auto it = EffectManager::my->effectDic.find(name);
        if (it == EffectManager::my->effectDic.end()) continue;
        engine::GameObject* e = world().instantiate(*it->second, set->transform());
        resetLocalPose(e->transform());
        e->setName(engine::text::withoutClone(e->name()));
        // The shared children stay inactive, as they serve only as a source for each unit's copy.
        e->setActive(false);
    }
}

void BRBattle_charManager::start() { startRoutine("startSetting"); }

void BRBattle_charManager::showParts(bool on) {
    if (smr) smr->setEnabled(on);
    if (item1_parent) {
        item1_parent->gameObject()->setActive(on);
        if (item2_parent) item2_parent->gameObject()->setActive(on);
    }
}

// The references are filled before the wait, so they are ready while the unit is still hidden.
engine::Routine BRBattle_charManager::startSetting() {
    showParts(false);
    if (!effectSet) effectSetting(kSharedEffects);
    engine::GameObject* copy = world().instantiate(*effectSet, transform());
    resetLocalPose(copy->transform());
    effect = engine::Ref<engine::Transform>(copy->transform());
    myTansform = engine::Ref<engine::Transform>(transform());
    myAnimation = engine::Ref<engine::Animation>(getComponent<engine::Animation>());
    co_await engine::wait::seconds(kStartDelay);
    showParts(true);
    // Goes through the death gate, so a unit that died during the delay is not put back to idle.
    if (isIdle) animation_Play("Idle01");
}

// An empty answer means no registry or no such category; animation_Play then does nothing.
std::string BRBattle_charManager::aniCategoryGet(const std::string& category) const {
    if (!AnimationNameManager::my) return {};
    auto it = AnimationNameManager::my->aniDic.find(category);
    return it == AnimationNameManager::my->aniDic.end() ? std::string() : it->second;
}

void BRBattle_charManager::playOnUi(const std::string& clip) {
    if (!uiobject) return;
    if (auto* a = uiobject->getComponent<engine::Animation>()) a->play(clip);
}

void BRBattle_charManager::animation_Play(std::string category) {
    if (isDie && !isDeathCategory(category)) return;
    if (!myAnimation) myAnimation = engine::Ref<engine::Animation>(getComponent<engine::Animation>());
    const std::string clip = aniCategoryGet(category);
    // A clip already running is not restarted, neither here nor on the UI object.
    if (clip.empty() || !myAnimation || myAnimation->isPlaying(clip)) return;
    if (category == "Skill01" || category == "Skill02") {
        engine::AnimationState* s = myAnimation->state(clip);
        // Tells the object the clip length before the skill clip starts, or 0 when the clip has no
        // state.
        sendMessage("skillTimeSet", engine::Value(s ? s->length() : 0.0f), true);
    }
    myAnimation->play(clip);
    playAniName = clip;
    playOnUi(clip);
}

// Takes the clip number as the clip name, bypassing the category dictionary. Unlike
// animation_Play, it calls play even if the clip is running; a dead unit accepts only clip 4.
void BRBattle_charManager::aniamtion_p(int clip) {
    if (isDie && clip != 4) return;
    if (!myAnimation) myAnimation = engine::Ref<engine::Animation>(getComponent<engine::Animation>());
    const std::string name = std::to_string(clip);
    if (myAnimation) myAnimation->play(name);
    playAniName = name;
    playOnUi(name);
}

void BRBattle_charManager::animation_ModeSet(const std::string& category, engine::WrapMode mode) {
    if (!myAnimation) myAnimation = engine::Ref<engine::Animation>(getComponent<engine::Animation>());
    if (!myAnimation) return;
    // The mode is set on the clip's state, so it also holds for later plays until changed again.
    if (engine::AnimationState* s = myAnimation->state(aniCategoryGet(category))) s->wrapMode = mode;
}

void BRBattle_charManager::die() { startRoutine("dieCoroutine"); }

engine::Routine BRBattle_charManager::dieCoroutine() {
    if (isDie) co_return;
    // Set before the clip starts, so other categories are refused from here on and a second die
    // ends at the check above.
    isDie = true;
    const size_t at = static_cast<size_t>(deadIndex);
    if (at < deadString.size()) animation_Play(deadString[at]);
    // Shared by all units, so successive deaths vary: with the default list they play Dead01,
    // Dead03, Dead04, then Dead01 again. It advances even when the list is too short to supply a
    // clip.
    deadIndex = deadIndex >= 2 ? 0 : deadIndex + 1;
    co_await engine::wait::seconds(kShadowDelay);
    if (shadow) shadow->setActive(false);
}

// Starts no clip; it only lifts the gate and shows the shadow, so the caller has to play the next
// animation.
void BRBattle_charManager::re_gen() {
    if (!isDie) return;
    isDie = false;
    if (shadow) shadow->setActive(true);
}

// Drops the references and stops the routines but leaves the object itself alive. The shared
// effectSet is untouched, since other units copy from it.
void BRBattle_charManager::Destroy() {
    uiobject = {};
    smr = {};
    shadow = {};
    myTansform = {};
    myAnimation = {};
    item1_parent = item2_parent = {};
    skill1 = skill2 = skill3 = fireItemStartPosition = {};
    effect = {};
    stopAllRoutines();
}

void BRBattle_charManager::onDestroy() { Destroy(); }

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BRBattle_charManager)
