/*
 * Runs a castle weapon's two auras and the coloured sector that shows its range. `setparam()`
 * fills in the angle, range, buff indexes and target types; `buffStart()` then starts one routine
 * for the buff and one for the nerf, and each makes a pulse, waits out the buff's duration and
 * starts itself again. The auras share the range but have their own index and target type. A touch
 * shows or hides the sector, which is made on first use and kept until the weapon is disabled or
 * `offView()` is called.
 */
#include "battle/CastleWeapon.h"

#include "battle/BattleStage.h"
#include "battle/Buff.h"
#include "battle/BuffManager.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/SheetRow.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "shell/CellNumber.h"
#include "shell/UIAtlasManager.h"
#include "statemachine/StateMachineBehaviour.h"
#include "battle/TutorialLink.h"

#include <optional>

namespace battle {

namespace {

constexpr const char* kBuffRoutine = "buffEffect";
constexpr const char* kNerfRoutine = "nerfEffect";
constexpr const char* kViewRoutine = "rangeViewOff";
constexpr const char* kViewSprite = "Tower_Range";
constexpr const char* kViewAtlas = "Battle";
constexpr float kViewScale = 0.4f;
// While a tutorial is guiding, a touch is accepted in these two steps and ignored in others.
constexpr int kTowerStepA = 12;
constexpr int kTowerStepB = 14;

bool isNone(const std::string& index) { return index == "-1"; }

const char* targetTag(int targetType) {
    if (targetType == 1) return "Enumy";
    if (targetType == 2) return "My";
    return nullptr;
}

// An unreadable number becomes zero, not the earlier value. A zero range or target type leaves an
// aura without targets, since no distance is below 0 and type 0 has no tag.
template <typename T>
T numberOr(std::optional<T> n, const std::string& key, const std::string& text) {
    if (!n) ELOG_ERROR("castle weapon: \"{}\" of \"setparam\" is not a number: \"{}\"", key, text);
    return n.value_or(T{});
}

}  // namespace

void CastleWeapon::describe(engine::TypeInfo<CastleWeapon>& t) {
    t.base<engine::Behaviour>();
    t.field("rotTra", &CastleWeapon::rotTra);
    t.field("rotAngle", &CastleWeapon::rotAngle);
    t.field("range", &CastleWeapon::range);
    t.field("isViewOff", &CastleWeapon::isViewOff);
    t.field("buffTargetType", &CastleWeapon::buffTargetType);
    t.field("buffindex", &CastleWeapon::buffindex);
    t.field("nerfTargetType", &CastleWeapon::nerfTargetType);
    t.field("nerfindex", &CastleWeapon::nerfindex);
    t.field("isEnumy", &CastleWeapon::isEnumy);
    t.method("setparam", &CastleWeapon::setparam);
    t.method("setAngle", &CastleWeapon::setAngle);
    t.method("setRange", &CastleWeapon::setRange);
    t.method("setBuffIndex", &CastleWeapon::setBuffIndex);
    t.method("setBuffTargetType", &CastleWeapon::setBuffTargetType);
    t.method("setNerfIndex", &CastleWeapon::setNerfIndex);
    t.method("setNerfTargetType", &CastleWeapon::setNerfTargetType);
    t.method("setRot", &CastleWeapon::setRot);
    t.method("buffStart", &CastleWeapon::buffStart);
    t.method("castleWeaponRangeView", &CastleWeapon::castleWeaponRangeView);
    t.method("offView", &CastleWeapon::offView);
    t.routine(kBuffRoutine, &CastleWeapon::buffEffect);
    t.routine(kNerfRoutine, &CastleWeapon::nerfEffect);
    t.routine(kViewRoutine, &CastleWeapon::rangeViewOff);
}

// Ends the aura routines, but buffs they have already handed to `BuffManager` run on until their
// own end time.
void CastleWeapon::onDisable() {
    stopRoutine(kBuffRoutine);
    stopRoutine(kNerfRoutine);
    stopRoutine(kViewRoutine);
    destroyRangeView();
    mTra.reset();
    rotTra.reset();
}

// Takes keys and values in turn, such as {"range", "6", "isenumy", "1"}. A last key without a
// value and unknown keys are ignored, and a key given twice keeps its later value.
void CastleWeapon::setparam(std::vector<std::string> pairs) {
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string& key = pairs[i];
        const std::string& value = pairs[i + 1];
        if (key == "angle") rotAngle = numberOr(shell::CellNumber::toFloat(value), key, value);
        else if (key == "range") range = numberOr(shell::CellNumber::toFloat(value), key, value);
        else if (key == "buffindex") buffindex = value;
        else if (key == "bufftarget") buffTargetType = numberOr(shell::CellNumber::toInt(value), key, value);
        else if (key == "nerfindex") nerfindex = value;
        else if (key == "nerftarget") nerfTargetType = numberOr(shell::CellNumber::toInt(value), key, value);
        else if (key == "isenumy") isEnumy = value == "1";
    }
}

// The state machine gets the object to turn as its parameter; without a `rotTra` it has nothing to
// turn and is paused. A weapon without a state machine only records its own transform.
void CastleWeapon::setRot() {
    mTra = engine::Ref<engine::Transform>(transform());
    auto* runner = gameObject()->getComponent<StateMachine::StateMachineBehaviour>();
    if (!runner) return;
    if (rotTra) runner->SetParameter("rotTra", engine::Value(static_cast<engine::Object*>(rotTra->gameObject())));
    else runner->isPaused = true;
}

void CastleWeapon::buffStart() {
    if (!isNone(buffindex)) startRoutine(kBuffRoutine, engine::Value(static_cast<float>(kFirstPulseDelay)));
    if (!isNone(nerfindex)) startRoutine(kNerfRoutine, engine::Value(static_cast<float>(kFirstPulseDelay)));
}

// Collects units by tag and straight-line distance from the weapon. Other castle weapons are left
// out by name, the weapon itself by identity, and a unit exactly at `range` is outside. An unknown
// target type gives an empty list.
std::vector<OvrinBehaviourScript*> CastleWeapon::auraTargets(int targetType) const {
    std::vector<OvrinBehaviourScript*> targets;
    const char* tag = targetTag(targetType);
    if (!tag) return targets;
    const engine::Vec3 centre = (mTra ? mTra.get() : transform())->position();
    for (const auto& entry : OvrinBehaviourScript::OvrinScriptList()) {
        if (!entry) continue;
        engine::GameObject* go = entry->gameObject();
        if (go == gameObject() || go->name().find("castleweapon") != std::string::npos || go->tag() != tag) continue;
        if ((go->transform()->position() - centre).magnitude() < range) targets.push_back(entry.get());
    }
    return targets;
}

void CastleWeapon::pulse(const std::string& index, int targetType) const {
    // The tag that `CharBattle::isDead()` tests for: a fallen weapon's routine may go on, but it
    // makes no more buffs.
    if (gameObject()->tag() == "Untagged") return;
    // `Buff::create()` has already put the effect on its targets; listing the buff is what lets
    // the manager's timer pulse it and take it off.
    if (auto buff = Buff::create(index, auraTargets(targetType)))
        if (auto* manager = BuffManager::My()) manager->newBuffAdd(buff);
}

// The same cell gives the buff its duration in `BuffInfo`, so the aura's rhythm follows the length
// of its own buff.
std::optional<float> CastleWeapon::auraSeconds(const std::string& index) {
    return SheetRow("buffextrardinary", "iindex", index).toFloat("itime");
}

// An aura whose row has no readable duration stops after its pulse (logged), rather than
// pulsing every 0.4 s.
engine::Routine CastleWeapon::buffEffect(float delay) {
    co_await engine::wait::seconds(delay);
    pulse(buffindex, buffTargetType);
    auto seconds = auraSeconds(buffindex);
    if (!seconds) co_return;
    co_await engine::wait::seconds(*seconds);
    startRoutine(kBuffRoutine, engine::Value(static_cast<float>(kPulseGap)));
}

// The same cycle as `buffEffect()`, under its own routine name, so that either aura can stop or
// lack a duration without touching the other.
engine::Routine CastleWeapon::nerfEffect(float delay) {
    co_await engine::wait::seconds(delay);
    pulse(nerfindex, nerfTargetType);
    auto seconds = auraSeconds(nerfindex);
    if (!seconds) co_return;
    co_await engine::wait::seconds(*seconds);
    startRoutine(kNerfRoutine, engine::Value(static_cast<float>(kPulseGap)));
}

// The first touch makes the sector and later ones switch it on and off. Outside a tutorial a
// sector left showing hides itself after `kRangeViewLife`; in a tutorial it stays until the next
// touch. The tutorial is told of the touch even when `isViewOff` keeps the sector away.
void CastleWeapon::castleWeaponRangeView() {
    const bool tutorial = TutorialLink::guided();
    if (tutorial) {
        const int step = TutorialLink::guidedStep();
        if (step != kTowerStepA && step != kTowerStepB) return;
        TutorialLink::tell(GuidedEvent::towerTouched);
    }
    if (isViewOff) return;
    if (!rangeViewImgGO) makeRangeView();
    else rangeViewImgGO->setActive(!rangeViewImgGO->activeSelf());
    if (tutorial || !rangeViewImgGO) return;
    // Stopped before the new start, so that a sector shown again gets its full time and is not cut
    // short by the earlier count.
    stopRoutine(kViewRoutine);
    if (rangeViewImgGO->activeSelf()) startRoutine(kViewRoutine);
}

void CastleWeapon::makeRangeView() {
    BattleStage* stage = BattleStage::battleStage.get();
    engine::Transform* parent = stage ? stage->TempUIParent() : nullptr;
    if (!parent) {
        ELOG_ERROR("castle weapon {}: no battle map to show its range on", gameObject()->name());
        return;
    }
    engine::World& w = world();
    engine::GameObject* view = w.createObject(kViewSprite, parent);
    auto* sprite = view->addComponent<engine::ui::Sprite>();
    if (auto* atlases = shell::UIAtlasManager::my.get()) sprite->setAtlas(atlases->getAtlas(kViewAtlas));
    sprite->setSpriteName(kViewSprite);
    sprite->setType(engine::ui::SpriteType::Filled);
    sprite->setFillDirection(engine::ui::FillDirection::Radial360);
    // The share of the circle that is filled: an angle of 90 gives 0.25, a quarter.
    sprite->setFillAmount(rotAngle / 360.0f);
    sprite->makePixelPerfect();
    sprite->setColor(engine::Color{1, 0, 0, 1});
    sprite->setAlpha(0.5f);
    view->setLayer(w.tags().nameToLayer("Default"));
    // The size follows the range the auras use: a range of 5 gives a scale of 2.
    view->transform()->setLocalScale(engine::Vec3{1, 1, 1} * (kViewScale * range));
    view->transform()->setLocalEulerAngles({90, -90, 0});
    // Set in world space, so the sector sits on the weapon wherever its parent in the map stands.
    view->transform()->setPosition(transform()->position());
    rangeViewImgGO = engine::Ref<engine::GameObject>(view);
}

engine::Routine CastleWeapon::rangeViewOff() {
    co_await engine::wait::seconds(kRangeViewLife);
    // Hidden, not destroyed, so the next touch only has to switch it on again.
    if (rangeViewImgGO) rangeViewImgGO->setActive(false);
}

void CastleWeapon::offView() {
    stopRoutine(kViewRoutine);
    destroyRangeView();
    // Set last of the view's state, this makes later touches return before a new sector is made.
    isViewOff = true;
    rotTra.reset();
}

void CastleWeapon::destroyRangeView() {
    if (engine::GameObject* view = rangeViewImgGO.get()) {
        // Hidden first, so it is gone from view whenever the world carries out the destruction.
        view->setActive(false);
        world().destroy(view);
    }
    rangeViewImgGO.reset();
}

}  // namespace battle

ENGINE_DESCRIBED(battle::CastleWeapon)
