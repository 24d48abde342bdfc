/*
 * Plays a unit's animations by category: clipOf turns the category into a clip name through the
 * hub's aniDic, and the play methods skip a player that lacks the clip. A unit can have a library
 * model, animated on its own object, a game model, animated through animationgroup, or both. The
 * methods differ mainly in which of these they reach and which goes first.
 */
#include "UnitClips.h"

#include "battle/CharBattle.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "models/MorvaneCharacters.h"

namespace battle {

namespace {

float draw() { return engine::Random::stream("battle").value(); }

}  // namespace

std::string UnitClips::clipOf(const std::string& category) const {
    auto* hub = models::bremto::QDManager::my.get();
    auto it = hub ? hub->aniDic.find(category) : decltype(hub->aniDic.end()){};
    // The hub test must come first: without a hub the iterator is a placeholder that must not be
    // compared or read.
    if (!hub || it == hub->aniDic.end()) {
        models::bremto::OvrinChar::logMissingCategory(unit.gameObject()->name(), category);
        return "";
    }
    return it->second;
}

void UnitClips::playOn(engine::Animation& anim, const std::string& category) const {
    std::string clip = clipOf(category);
    // A player without the clip is left alone and keeps playing what it had.
    if (!clip.empty() && anim.hasClip(clip)) anim.play(clip);
}

void UnitClips::playOwn(const std::string& category, bool queueIdle) const {
    auto* own = unit.gameObject()->getComponent<engine::Animation>();
    if (!own) return;
    playOn(*own, category);
    if (!queueIdle) return;
    std::string idle = clipOf("Idle01");
    // The idle is queued even when the category's own clip could not be played.
    if (!idle.empty() && own->hasClip(idle)) own->playQueued(idle);
}

void UnitClips::playBoth(const std::string& category) const {
    if (unit.OvrinChar())
        if (auto* own = unit.gameObject()->getComponent<engine::Animation>()) playOn(*own, category);
    if (auto* pc = unit.OvrinChar_pc()) pc->animationPlay(category);
}

void UnitClips::playDeath() const {
    // The game model goes first; the own animation plays the death only when there is no game
    // model.
    if (auto* pc = unit.OvrinChar_pc()) pc->animationPlay("Dead01");
    else playOwn("Dead01");
}

void UnitClips::playMoveOnFirst() const {
    auto* pc = unit.OvrinChar_pc();
    engine::Transform* group = pc ? pc->animationgroup.get() : nullptr;
    engine::Animation* first = nullptr;
    // The own animation is used only without a game model. A game model with an empty group plays
    // nothing.
    if (!pc) first = unit.gameObject()->getComponent<engine::Animation>();
    else if (group && group->childCount() > 0) first = group->child(0)->gameObject()->getComponent<engine::Animation>();
    if (first) playOn(*first, "Move01");
}

void UnitClips::playMoveAtStart() const {
    if (unit.OvrinChar())
        if (auto* own = unit.gameObject()->getComponent<engine::Animation>()) playOn(*own, "Move01");
    if (auto* pc = unit.OvrinChar_pc(); pc && pc->animationgroup && pc->animationgroup->childCount() > 0) {
        auto* first = pc->animationgroup->child(0)->gameObject()->getComponent<engine::Animation>();
        // The first child is checked for the clip on behalf of the whole group.
        if (first && first->hasClip(clipOf("Move01"))) pc->animationPlay("Move01");
    }
}

void UnitClips::idle() const {
    // Each model picks its idle from its own isEnumy, so the two are decided separately.
    if (auto* lib = unit.OvrinChar()) playOwn(lib->isEnumy ? "Idle02" : "Idle01");
    if (auto* pc = unit.OvrinChar_pc()) pc->animationPlay(pc->isEnumy ? "Idle02" : "Idle01");
}

// Hero models ("130...") choose among three attack clips, every other unit between two.
void UnitClips::attack() const {
    if (engine::text::startsWith(unit.gameObject()->name(), "130")) {
        // The second draw happens only when the first is 0.33 or more: 0.2 gives "Attack01" at
        // once, while 0.5 followed by 0.7 gives "Attack03".
        if (draw() < 0.33f) unit.aniAttackName = "Attack01";
        else unit.aniAttackName = draw() < 0.66f ? "Attack02" : "Attack03";
    } else {
        unit.aniAttackName = draw() > 0.5f ? "Attack02" : "Attack01";
    }
    // The choice is stored on the unit before playing, so both models show the same attack.
    if (unit.OvrinChar()) playOwn(unit.aniAttackName, true);
    if (auto* pc = unit.OvrinChar_pc()) {
        pc->animationPlay(unit.aniAttackName);
        pc->AnimationPlayQueued("Idle01");
    }
}

void UnitClips::castleWeaponAttack() const { playOwn("Attack01", true); }

void UnitClips::moveLooped() const {
    std::vector<engine::Animation*> players;
    if (unit.OvrinChar())
        if (auto* own = unit.gameObject()->getComponent<engine::Animation>()) players.push_back(own);
    if (auto* pc = unit.OvrinChar_pc(); pc && pc->animationgroup)
        for (int i = 0; i < pc->animationgroup->childCount(); ++i)
            if (auto* a = pc->animationgroup->child(i)->gameObject()->getComponent<engine::Animation>()) players.push_back(a);
    // One lookup serves all players, so an unknown category is logged once per call, not once per
    // player.
    const std::string clip = clipOf("Move01");
    if (clip.empty()) return;
    for (auto* a : players) {
        if (!a->hasClip(clip)) continue;
        // The loop mode is set before play, so the clip starts out looping. A player without a
        // state for the clip still plays it.
        if (auto* state = a->state(clip)) state->wrapMode = engine::WrapMode::Loop;
        a->play(clip);
    }
}

// Takes a clip name, not a category, so the hub isn't asked. An own animation that lacks the clip
// gives an empty list, without a look at the group.
std::vector<engine::Animation*> UnitClips::playersWith(const std::string& clip) const {
    std::vector<engine::Animation*> players;
    if (auto* own = unit.gameObject()->getComponent<engine::Animation>()) {
        if (own->hasClip(clip)) players.push_back(own);
    } else if (auto* pc = unit.OvrinChar_pc(); pc && pc->animationgroup) {
        for (int i = 0; i < pc->animationgroup->childCount(); ++i)
            if (auto* a = pc->animationgroup->child(i)->gameObject()->getComponent<engine::Animation>())
                if (a->hasClip(clip)) players.push_back(a);
    }
    return players;
}

}  // namespace battle
