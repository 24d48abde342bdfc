/*
 * Runs a battle model: hangs weapon copies on it, fills in its animation clips and turns its named
 * events into messages sent to its own game object. A weapon change goes from weaponSet through
 * charAniSet to attachWeapon, and the templates and the category table come from the hub in
 * QDManager::my, so that hub has to be awake first. The static curTweenObject is shared by all
 * instances as a hold on camera and game speed. sendCameraMove and gameSpeedControl take it,
 * cameraReset and onDisable give it back.
 */
#include "bremto/OvrinChar.h"

#include "bremto/QDManager.h"
#include "bremto/ShakeLevel.h"
#include "bremto/WeaponSupport.h"
#include "bremto/cameraMoveInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"

#include <cctype>
#include <fmt/format.h>

namespace models::bremto {

// The object that holds camera and game speed now; null means the hold is free. While one object
// has it, camera moves, speed changes and resets asked for by another are dropped without a log
// line.
engine::Ref<engine::GameObject> OvrinChar::curTweenObject;

namespace {

// Position 3 is the weapon-type digit; position 5 is replaced to name the off-hand template.
bool validWeaponIndex(const std::string& name) {
    // Six characters are the least that make both name[3] and the later write to offHand[5] valid.
    // The cast matters because isdigit is undefined for negative char values.
    return name.size() >= 6 && std::isdigit(static_cast<unsigned char>(name[3]));
}

}  // namespace

void OvrinChar::describe(engine::TypeInfo<OvrinChar>& t) {
    t.base<engine::Behaviour>();
    t.field("charType", &OvrinChar::charType);
    t.field("weaponParent", &OvrinChar::weaponParent);
    t.field("shadow", &OvrinChar::shadow);
    t.field("barGageTra", &OvrinChar::barGageTra);
    t.field("damageFontPos", &OvrinChar::damageFontPos);
    t.field("mTra", &OvrinChar::mTra);
    t.field("element", &OvrinChar::element);
    t.field("isEnumy", &OvrinChar::isEnumy);
    t.field("isBattleChar", &OvrinChar::isBattleChar);
    t.field("rangeObjectStartTra", &OvrinChar::rangeObjectStartTra);
    t.field("popupMonsterScale", &OvrinChar::popupMonsterScale);
    t.field("popupMonsterRotY", &OvrinChar::popupMonsterRotY);
    t.field("popupLocalPos", &OvrinChar::popupLocalPos);
    t.field("aniName", &OvrinChar::aniName);
    t.field("moveTargetLocalPos", &OvrinChar::moveTargetLocalPos);
    t.field("moveTime", &OvrinChar::moveTime);
    t.field("shakeValue", &OvrinChar::shakeValue);
    t.field("shakeTime", &OvrinChar::shakeTime);
    // The cast picks the one-string overload; the bare member name would be ambiguous.
    t.method("weaponSet", static_cast<void (OvrinChar::*)(std::string)>(&OvrinChar::weaponSet));
    t.method("weaponRemove", &OvrinChar::weaponRemove);
    t.method("animationPlay", &OvrinChar::animationPlay);
    t.method("transformReset", &OvrinChar::transformReset);
    t.method("init", &OvrinChar::init);
    t.method("aniNameBind", &OvrinChar::aniNameBind);
    t.method("aniSpeedControl", &OvrinChar::aniSpeedControl);
    t.method("ovrinCharEvent", &OvrinChar::ovrinCharEvent);
    t.method("cameraShake", &OvrinChar::cameraShake);
    t.method("cameraMove", &OvrinChar::cameraMove);
    t.method("rangeSkillObjectMove", &OvrinChar::rangeSkillObjectMove);
    t.method("rangeSkillObjectFireTarget", &OvrinChar::rangeSkillObjectFireTarget);
    t.method("rangeSkillObjectFireAdd", &OvrinChar::rangeSkillObjectFireAdd);
    t.method("gameSpeedControl", &OvrinChar::gameSpeedControl);
    t.method("cameraReset", &OvrinChar::cameraReset);
}

// One empty slot by default. An off-hand weapon goes to slot 1, so a model that shows two weapons
// needs a list of at least two.
OvrinChar::OvrinChar() : weaponParent(1) {}

engine::Ref<engine::GameObject>& OvrinChar::owner() const { return curTweenObject; }

void OvrinChar::weaponSet(std::string weaponName) { weaponSet(weaponName, kDefaultClipCount); }

// Reads everything from the characters of the index: "abc2x0" gives weapon type 2 for the clips,
// and the off-hand name "abc2x1". Weapons already hanging in the slots stay there; weaponRemove is
// the method that takes them out.
void OvrinChar::weaponSet(const std::string& weaponName, int aniNum) {
    if (!validWeaponIndex(weaponName)) {
        ELOG_ERROR("weaponSet: model '{}' got the weapon index '{}', which needs six characters and a digit at "
                   "position 3; nothing is attached",
                   name(), weaponName);
        return;
    }
    std::string offHand = weaponName;
    offHand[5] = '1';
    charAniSet(weaponName[3] - '0', aniNum);
    bool withOffHand = offHandWanted(weaponName, offHand);
    attachWeapon(weaponName, 0);
    if (withOffHand) attachWeapon(offHand, 1);
}

// True only for the two paired weapon types, and only if the off-hand name is listed as an asset
// bundle item, because that list is all ContainsKey looks at.
bool OvrinChar::offHandWanted(const std::string& weaponName, const std::string& offHand) {
    auto* hub = QDManager::my.get();
    if (!hub || !hub->prefabDic.ContainsKey(offHand)) return false;
    auto main = hub->prefabDic.Item(weaponName);
    if (!main) return false;
    // The template's kind decides; a copy is made to read it and thrown away.
    engine::GameObject* probe = world().instantiate(*main);
    if (!probe) return false;
    auto* support = probe->getComponent<WeaponSupport>();
    // Read into a plain bool before the probe goes, since support belongs to the probe.
    bool two = support && (support->type == WeaponType::TwoSword_4 || support->type == WeaponType::TwoDagger_5);
    // Destroyed at once so that the probe does not linger in the world beside the real weapon.
    world().destroyImmediate(probe);
    return two;
}

void OvrinChar::attachWeapon(const std::string& templateName, size_t slot) {
    auto* hub = QDManager::my.get();
    if (!hub || slot >= weaponParent.size() || !weaponParent[slot]) return;  // silently: nothing more
    auto tmpl = hub->prefabDic.Item(templateName);
    if (!tmpl) return;
    engine::GameObject* copy = world().instantiate(*tmpl, weaponParent[slot].get());
    if (!copy) return;
    engine::Transform* t = copy->transform();
    // Clears the placement that came with the template, so the weapon sits exactly on its slot.
    t->setLocalPosition({});
    t->setLocalRotation(engine::Quat::identity());
    t->setLocalScale({1, 1, 1});
}

// Pads to two digits, 3 to "03" and 12 to "12". Animation templates end in this form and clips are
// named by it, so both lookups depend on it.
std::string OvrinChar::clipName(int i) { return fmt::format("{:02d}", i); }

// Gives back a live copy in the world that the caller must destroy. On null nothing is left to
// tidy, as a copy without clips is destroyed here. A model "abc" with weapon type 2 looks for the
// template "abc02".
engine::GameObject* OvrinChar::animationSource(engine::GameObject& model, int weaponType) {
    std::string name = model.name() + clipName(weaponType);
    auto* hub = QDManager::my.get();
    auto tmpl = hub ? hub->prefabDic.Item(name) : nullptr;
    if (!tmpl) {
        ELOG_ERROR("clip set-up of '{}': no animation template '{}'; no clips are copied", model.name(), name);
        return nullptr;
    }
    engine::GameObject* copy = model.world().instantiate(*tmpl);
    auto* source = copy ? copy->getComponent<engine::Animation>() : nullptr;
    if (!source || source->clipCount() == 0) {
        ELOG_ERROR("clip set-up of '{}': the animation template '{}' has no clips; none are copied", model.name(),
                   name);
        if (copy) model.world().destroyImmediate(copy);
        return nullptr;
    }
    return copy;
}

// Does its work only for the Character type and only while there is no Animation, so a model that
// has one keeps its clips whatever weapon comes next.
void OvrinChar::charAniSet(int weaponType, int aniNum) {
    if (charType != Type::Character || getComponent<engine::Animation>()) return;
    auto* anim = gameObject()->addComponent<engine::Animation>();
    engine::GameObject* sourceObject = animationSource(*gameObject(), weaponType);
    if (!sourceObject) return;
    auto* source = sourceObject->getComponent<engine::Animation>();
    // Clips count from 1: aniNum 3 asks for "01", "02" and "03". A number the source lacks is
    // skipped, so gaps do no harm.
    for (int i = 1; i <= aniNum; ++i)
        if (auto clip = source->getClip(clipName(i))) anim->addClip(*clip, clipName(i));
    // Has to come after the loop, because source points into this object.
    world().destroyImmediate(sourceObject);
}

void OvrinChar::logMissingCategory(const std::string& objectName, const std::string& category) {
    ELOG_ERROR("{}  / {}    the category is not in the animation-name dictionary", objectName, category);
}

// Takes a category, not a clip name; the hub's aniDic supplies the clip. An unknown category or an
// absent hub is logged, while a model without an Animation does nothing.
void OvrinChar::animationPlay(std::string animationName) {
    auto* hub = QDManager::my.get();
    // The empty iterator only gives the expression a type when there is no hub. The test below
    // checks the hub first, so it is not compared.
    auto it = hub ? hub->aniDic.find(animationName) : decltype(hub->aniDic.end()){};
    if (!hub || it == hub->aniDic.end()) {
        logMissingCategory(name(), animationName);
        return;
    }
    if (auto* anim = getComponent<engine::Animation>()) anim->play(it->second);
}

// Looks at the first child of each slot and removes it only if its name contains "Clone", so a
// child without that mark stays on the model.
void OvrinChar::weaponRemove() {
    for (auto& slot : weaponParent) {
        if (!slot || slot->childCount() == 0) continue;
        engine::GameObject* first = slot->child(0)->gameObject();
        if (first->name().find("Clone") != std::string::npos) world().destroy(first);
    }
}

void OvrinChar::transformReset() {
    engine::Transform* t = transform();
    t->setLocalPosition({});
    t->setLocalRotation(engine::Quat::identity());
    t->setLocalScale({1, 1, 1});
}

// Falls back to the component's own transform on first use and remembers it. A value already set
// in the described field wins.
engine::Transform* OvrinChar::MTransform() {
    if (!mTra) mTra = engine::Ref<engine::Transform>(transform());
    return mTra.get();
}

// Changes the state named by the aniName field, which need not be the one playing. Without an
// Animation or such a state nothing happens.
void OvrinChar::aniSpeedControl(float aniSpeed) {
    auto* anim = getComponent<engine::Animation>();
    if (auto* s = anim ? anim->state(aniName) : nullptr) s->speed = aniSpeed;
}

void OvrinChar::ovrinCharEvent(std::string EventName) { gameObject()->sendMessage(EventName); }

void OvrinChar::sendShake(float value, float time) {
    gameObject()->sendMessage("messageCameraShake", engine::Value::ofStruct(ShakeLevel(value, time)));
}

// The first object to ask takes the hold and may go on sending moves; others are ignored until it
// is free again. The hold is set before the message, so handlers already see the new holder.
void OvrinChar::sendCameraMove(float time, engine::Vec3 pos) {
    auto& holder = owner();
    if (holder && holder.get() != gameObject()) return;
    holder = engine::Ref<engine::GameObject>(gameObject());
    gameObject()->sendMessage("messageCameraMove", engine::Value::ofStruct(cameraMoveInfo(time, pos)));
}

// Borrows cameraMoveInfo to carry time and position, but neither checks nor takes the camera hold.
void OvrinChar::sendSkillObjectMove(float time, engine::Vec3 pos) {
    gameObject()->sendMessage("rangeSkillObjectMoveEvent", engine::Value::ofStruct(cameraMoveInfo(time, pos)));
}

void OvrinChar::cameraShake() { sendShake(shakeValue, shakeTime); }
void OvrinChar::cameraMove() { sendCameraMove(moveTime, moveTargetLocalPos); }
void OvrinChar::rangeSkillObjectMove() { sendSkillObjectMove(moveTime, moveTargetLocalPos); }
void OvrinChar::rangeSkillObjectFireTarget() { gameObject()->sendMessage("rangeSkillObjectFire_Target", {}, true); }
void OvrinChar::rangeSkillObjectFireAdd() { gameObject()->sendMessage("rangeSkillObjectFire_Add", {}, true); }

// Only a speed other than 1 takes a free hold. A holder that sends 0.3 and then 1.0 gets both
// through and still has the hold afterwards, until cameraReset or onDisable.
void OvrinChar::gameSpeedControl(float speed) {
    auto& holder = owner();
    if (holder && holder.get() != gameObject()) return;
    if (!holder && speed != 1.0f) holder = engine::Ref<engine::GameObject>(gameObject());
    gameObject()->sendMessage("messageSpeedControl", speed);
}

void OvrinChar::cameraReset() {
    auto& holder = owner();
    if (!holder || holder.get() != gameObject()) return;
    // Freed before the message goes out, so a handler of the reset already finds the camera free.
    holder.reset();
    gameObject()->sendMessage("messageCameraReset");
}

// Frees the hold without a reset message; otherwise a disabled holder would keep blocking the
// other models.
void OvrinChar::onDisable() {
    auto& holder = owner();
    if (holder.get() == gameObject()) holder.reset();
}

void OvrinChar::onDestroy() {
    weaponParent.clear();
    shadow.reset();
    barGageTra.reset();
    damageFontPos.reset();
    mTra.reset();
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::OvrinChar)
