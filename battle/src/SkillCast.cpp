/*
 * Carries out the casting side of an active skill: it finds the skill's key, shows its description
 * and range ring, plays the clip, launches the projectile and queues a monster's own casts. Its
 * state lives on the unit, so a SkillCast can be made on the spot for one call, as monsterCast
 * does. begin pauses the unit's state machine and marks it as casting; resume or the end of
 * monsterCast must follow, or the unit stays paused. queuePass is the monsters' entry: it fills
 * the queue by time or lost health and casts its front entry through the unit's skillUse.
 */
#include "battle/SkillCast.h"

#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/SheetRow.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "bremto/SkillObjectSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "models/MorvaneCharacters.h"
#include "shell/CellNumber.h"
#include "shell/Char.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicUILabelView.h"
#include "shell/UIAtlasManager.h"
#include "statemachine/StateMachineBehaviour.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace battle {

namespace {

constexpr const char* kSheet = "activeskill";
constexpr const char* kKey = "idataindex";
constexpr const char* kRingSprite = "Skill_Range";
constexpr const char* kRingAtlas = "Battle2";
constexpr double kRingLife = 2.4;
constexpr float kRingScale = 0.4f;
// The unit's skill times count ticks of 100 nanoseconds, while clip lengths are in seconds.
constexpr int64_t kTicksPerSecond = 10'000'000;

// Draws come from the named stream that the skill hits also use, so an added or dropped draw
// shifts the results of later ones.
float draw() { return engine::Random::stream("battle").value(); }

// "-1" is the sheet's mark for no entry and an empty string is what cell gives on failure; both
// mean that there is nothing to use.
bool isNone(const std::string& key) { return key.empty() || key == "-1"; }

std::string cell(const std::string& key, const std::string& column) {
    return SheetRow(kSheet, kKey, key).text(column).value_or("");
}

// The game model's group children that have an animation player.
std::vector<engine::Animation*> groupPlayers(const CharBattle& unit) {
    std::vector<engine::Animation*> players;
    auto* pc = unit.OvrinChar_pc();
    engine::Transform* group = pc ? pc->animationgroup.get() : nullptr;
    for (int i = 0; group && i < group->childCount(); ++i)
        if (auto* a = group->child(i)->gameObject()->getComponent<engine::Animation>()) players.push_back(a);
    return players;
}

// A missing clip gives -1, which keeps it apart from a clip of length 0.
float lengthOn(engine::Animation* anim, const std::string& clip) {
    auto c = anim ? anim->getClip(clip) : nullptr;
    return c ? c->length : -1.0f;
}

}  // namespace

std::optional<std::string> SkillCast::heroKey(int slot) const {
    const shell::Char* hero = unit.CharInfo();
    if (!hero || slot < 0 || slot >= static_cast<int>(hero->skillSet.size())) {
        ELOG_ERROR("battle: {} has no hero skill in slot {}", unit.gameObject()->name(), slot);
        return std::nullopt;
    }
    // A negative entry marks an empty slot; other values become the eight-digit text by which the
    // sheet's rows are keyed.
    const int value = hero->skillSet[static_cast<size_t>(slot)];
    if (value < 0) {
        ELOG_ERROR("battle: {} has an empty skill slot {}", unit.gameObject()->name(), slot);
        return std::nullopt;
    }
    return shell::CellNumber::eightDigits(value);
}

bool SkillCast::hasRow(const std::string& key) {
    if (SheetRow(kSheet, kKey, key).found()) return true;
    ELOG_ERROR("battle: skill \"{}\" has no \"activeskill\" row; nothing is cast", key);
    return false;
}

void SkillCast::showDescription(const std::string& key) const { showDescription(unit.world(), key); }

void SkillCast::showDescription(engine::World& world, const std::string& key) {
    // The column depends on the current language; a missing or empty text shows nothing.
    const std::string text = cell(key, shell::LanguageMgr::Instance().getSheetLanguageString("sdiscription"));
    if (text.empty()) return;
    engine::ui::UICamera* hud = engine::ui::UICamera::main(world);
    engine::Camera* camera = hud ? hud->gameObject()->getComponent<engine::Camera>() : nullptr;
    shell::PublicUILabelView::publicLabelView(text, camera, {0.5f, 0.75f}, {0.5f, 0.85f}, 3.0f);
}

engine::GameObject* SkillCast::showRing(engine::Vec3 point, float radius) const {
    BattleStage* stage = BattleStage::battleStage.get();
    // A radius of 0 or less, or a stage without a parent for temporary objects, means no ring and
    // a null result.
    engine::Transform* parent = radius > 0 && stage ? stage->TempUIParent() : nullptr;
    if (!parent) return nullptr;
    engine::World& world = unit.world();
    engine::GameObject* ring = world.createObject(kRingSprite, parent);
    auto* sprite = ring->addComponent<engine::ui::Sprite>();
    if (auto* atlases = shell::UIAtlasManager::my.get()) sprite->setAtlas(atlases->getAtlas(kRingAtlas));
    sprite->setSpriteName(kRingSprite);
    sprite->makePixelPerfect();
    sprite->setColor(engine::Color::white());
    sprite->setAlpha(0.5f);
    ring->setLayer(world.tags().nameToLayer("Default"));
    // The scale follows the radius: a radius of 5 gives a scale of 2.
    ring->transform()->setLocalScale(engine::Vec3{1, 1, 1} * (kRingScale * radius));
    // The quarter turn about x lays the sprite flat on the ground.
    ring->transform()->setLocalEulerAngles({90, -90, 0});
    ring->transform()->setPosition(point);
    // The ring is destroyed after 2.4 seconds, so a caller must not keep the returned pointer
    // beyond that.
    world.destroy(ring, kRingLife);
    return ring;
}

std::string SkillCast::heroClip(const std::string& key) const {
    BattleStage* stage = BattleStage::battleStage.get();
    // True when a stage exists and its screen is not black yet, so a special clip cannot be chosen
    // while the screen is already dark.
    const bool dark = stage && !stage->isBlackScreen;
    // Half the critical rate is the chance of the special clip: an endCri of 0.3 gives about 15
    // percent. The draw stands first, so one is used up even when the screen rules the special
    // clip out.
    const bool special = draw() <= unit.stats.endCri * 0.5f && dark;
    const std::string normal = cell(key, "iactionindex1");
    const std::string chosen = special ? cell(key, "iactionindex") : normal;
    // special implies dark, which implies a stage, so the pointer needs no further test.
    if (special) stage->setBackScreen();
    // A skill without a special clip falls back to its normal one.
    return chosen == "-1" || chosen.empty() ? normal : chosen;
}

float SkillCast::playClip(const std::string& clip) const {
    float length = -1;
    if (unit.OvrinChar())
        if (auto* own = unit.gameObject()->getComponent<engine::Animation>(); own && own->hasClip(clip)) {
            own->play(clip);
            length = lengthOn(own, clip);
        }
    if (unit.OvrinChar_pc()) {
        auto players = groupPlayers(unit);
        for (auto* a : players)
            if (a->hasClip(clip)) a->play(clip);
        // The first group player sets the length, even over the unit's own animation; if it lacks
        // the clip the result is 0, although other players may have started theirs.
        if (!players.empty()) length = lengthOn(players[0], clip);
    }
    if (length >= 0) return length;
    ELOG_ERROR("battle: {} has no skill clip \"{}\"; the cast ends after its margin", unit.gameObject()->name(), clip);
    return 0;
}

// Measures without playing. The unit's own animation decides alone if there is one, with a missing
// clip counted as 0; otherwise the last group player that has the clip sets the length.
float SkillCast::clipLength(const std::string& clip) const {
    if (auto* own = unit.gameObject()->getComponent<engine::Animation>()) return std::max(0.0f, lengthOn(own, clip));
    float length = 0;
    for (auto* a : groupPlayers(unit))
        if (float l = lengthOn(a, clip); l >= 0) length = l;
    return length;
}

std::string SkillCast::projectileName() const {
    std::string name;
    if (unit.OvrinChar_pc())
        if (BattleHudLink* hud = BattleHudLink::current()) name = hud->curSkillRangeTargetName();
    // Evaluated second on purpose: a valid current skill of the unit replaces the name taken from
    // the HUD.
    if (unit.OvrinChar() && !isNone(unit.curUseSkillIndex)) name = cell(unit.curUseSkillIndex, "iimageindex");
    return name;
}

engine::GameObject* SkillCast::fire(bool remembered) const {
    // A remembered shot is limited to one at a time: while the earlier one exists, no other is
    // launched.
    if (remembered && unit.curFireObject) return nullptr;
    const std::string name = projectileName();
    if (isNone(name)) return nullptr;
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(name) : nullptr;
    if (!prefab) {
        ELOG_ERROR("battle: {} has no skill projectile template \"{}\"", unit.gameObject()->name(), name);
        return nullptr;
    }
    engine::GameObject* shot = unit.world().instantiate(*prefab);
    shot->transform()->setPosition(unit.transform()->position());
    auto* support = shot->getComponent<models::bremto::SkillObjectSupport>();
    engine::tween::Args args;
    // The flight ends at the unit's target, which begin sets, so begin has to come before fire.
    args.amount = unit.target;
    args.lookTarget = unit.target;
    // The template's support component gives the flight time; without it the time is 0 and the
    // shot arrives at once.
    args.time = support ? support->Time() : 0.0;
    args.ease = engine::tween::Ease::Linear;
    if (remembered) {
        // The completion of a remembered shot is addressed to the caster, which holds the
        // reference; otherwise no receiver is named.
        args.onComplete = {"fireObjectEnd", engine::Ref<engine::GameObject>(unit.gameObject()), {}};
        unit.curFireObject = engine::Ref<engine::GameObject>(shot);
    } else {
        args.onComplete = {"fireSkillObjectEnd", {}, {}};
    }
    engine::tween::moveTo(shot, std::move(args));
    return shot;
}

bool SkillCast::ownSideActive() {
    for (const auto& p : OvrinBehaviourScript::OvrinScriptList())
        if (p && p->gameObject()->tag() == "My" && p->gameObject()->activeInHierarchy()) return true;
    return false;
}

void SkillCast::queueOne(const std::string& first, const std::string& second) const {
    const float r = draw();
    // A draw above 0.5 takes the first skill and the rest the second. With 0.7 and no first skill
    // the second is queued; with 0.3 and no second skill nothing is.
    if (r > 0.5f && !isNone(first)) unit.skillIndexList.push_back(first);
    else if (!isNone(second)) unit.skillIndexList.push_back(second);
}

void SkillCast::queuePass(int64_t now) const {
    // The timed trigger goes first, and the health trigger is looked at only when the timed one is
    // not due, so a pass queues at most one skill.
    if (now > unit.lastSkilluseTime + unit.timeSkilluseTime) {
        unit.lastSkilluseTime = now;
        queueOne(unit.timeSkillIndex1, unit.timeSkillIndex2);
    } else if (unit.stats.curHp < unit.lastSkillUseHp - unit.hpskillUseHp) {
        unit.lastSkillUseHp = unit.stats.curHp;
        queueOne(unit.hpSkillIndex1, unit.hpSkillIndex2);
    }
    if (unit.nextSkillCoolTime >= now || unit.skillIndexList.empty()) return;
    const std::string key = unit.skillIndexList.front();
    // Removed before the row is checked, so a key without a row is dropped instead of blocking the
    // queue for good.
    unit.skillIndexList.erase(unit.skillIndexList.begin());
    if (!hasRow(key)) return;
    const std::string clip = cell(key, "iactionindex1");
    const auto length = static_cast<int64_t>(clipLength(clip) * static_cast<float>(kTicksPerSecond));
    unit.skillUse(key, clip, unit.transform()->position());
    // The next cast waits for the clip and then the cool time: a clip of 1.5 seconds adds
    // 15,000,000 ticks to the unit's own pause.
    unit.nextSkillCoolTime = now + length + unit.listskillCoolTime;
}

void SkillCast::begin(engine::Vec3 point) const {
    unit.target = point;
    if (auto* runner = unit.gameObject()->getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = true;
    unit.isSkillUesing = true;
    engine::tween::Args look;
    look.amount = point;
    look.time = 0.3;
    engine::tween::lookTo(unit.gameObject(), std::move(look));
    // The hit measures its radius from this point, so it must be set before the effect runs.
    unit.skillTargetPos = point;
}

void SkillCast::resume() const {
    // The parameters are written while the graph is still paused, so that it already finds AI
    // control and no player move when it runs again.
    unit.setParameter("isAI", engine::Value(true));
    unit.setParameter("isPlayerMove", engine::Value(false));
    unit.setParameter("MoveV3", engine::Value(engine::Vec3{}));
    unit.setParameter("AnyState", engine::Value(true));
    if (auto* runner = unit.gameObject()->getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = false;
    unit.isSkillUesing = false;
    // -1 means no skill in use; a skill effect that arrives after this returns at once.
    unit.skillIndex = -1;
}

// A monster's clip: its own legacy animation, else the game model's group; the graph's
// parameters stay as they are.
engine::Routine SkillCast::monsterCast(CharBattle& unit, std::string clip) {
    // The clip name is taken by value because the routine goes on after its caller has returned;
    // the unit is only referenced and has to outlive the wait.
    float length = 0;
    if (auto* own = unit.gameObject()->getComponent<engine::Animation>()) {
        if (own->hasClip(clip)) own->play(clip);
        else ELOG_ERROR("battle: {} has no skill clip \"{}\"; the cast ends at once", unit.gameObject()->name(), clip);
        length = SkillCast(unit).clipLength(clip);
    } else if (unit.OvrinChar_pc()) {
        length = SkillCast(unit).playClip(clip);
    }
    // With no length there is no wait, and the unit is released in the same step.
    if (length > 0) co_await engine::wait::seconds(length);
    if (auto* runner = unit.gameObject()->getComponent<StateMachine::StateMachineBehaviour>()) runner->isPaused = false;
    unit.isSkillUesing = false;
}

}  // namespace battle
