/*
 * Plays clips on all the children of animationgroup together and routes clip events to the battle
 * unit or to the object's messages. charAniSet must first give the children their animation
 * components, since groupPlay passes over a child without one. Playing goes through the QDManager
 * hub, whose aniDic turns an animation name into the value the components play.
 */
#include "models/MorvaneCharacters.h"

#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "models/BattleUnit.h"

#include <vector>

namespace models {

engine::Ref<engine::GameObject> MorvaneCharacters::curTweenObject;

void MorvaneCharacters::describe(engine::TypeInfo<MorvaneCharacters>& t) {
    t.base<bremto::OvrinChar>();
    t.field("animationgroup", &MorvaneCharacters::animationgroup);
    t.method("animationPlay", &MorvaneCharacters::animationPlay);
    t.method("AnimationPlayQueued", &MorvaneCharacters::AnimationPlayQueued);
    t.method("ovrinCharEvent", &MorvaneCharacters::ovrinCharEvent);
    t.method("rangeSkillObjectFireTarget", &MorvaneCharacters::rangeSkillObjectFireTarget);
}

// Returns the static itself by reference, so whatever the library model stores as camera holder is
// shared by all models of this class.
engine::Ref<engine::GameObject>& MorvaneCharacters::owner() const { return curTweenObject; }

// Visits the direct children only, and hands over each one whether or not it has an animation
// component, so the callback must check for itself.
template <class F>
void MorvaneCharacters::forEachGroupAnimation(F&& f) const {
    if (!animationgroup) return;
    for (int i = 0; i < animationgroup->childCount(); ++i) f(*animationgroup->child(i)->gameObject());
}

// The first pass looks at the whole group before anything is added, so a single child with an
// animation leaves all of them untouched.
void MorvaneCharacters::charAniSet(int weaponType, int aniNum) {
    bool dressed = false;
    forEachGroupAnimation([&](engine::GameObject& g) { dressed = dressed || g.getComponent<engine::Animation>(); });
    if (dressed || !animationgroup) return;
    std::vector<engine::Animation*> added;
    forEachGroupAnimation([&](engine::GameObject& g) { added.push_back(g.addComponent<engine::Animation>()); });
    engine::GameObject* sourceObject = animationSource(*gameObject(), weaponType);
    if (!sourceObject) return;
    auto* source = sourceObject->getComponent<engine::Animation>();
    // Clips are numbered from 1: with aniNum at 3, clipName(1) to clipName(3) are tried, and a
    // number the source lacks is skipped. Each clip found goes to every child, which keeps the
    // body parts in step.
    for (int i = 1; i <= aniNum; ++i)
        if (auto clip = source->getClip(clipName(i)))
            for (auto* a : added) a->addClip(*clip, clipName(i));
    // The source object is needed only for its clips, so it goes once they have been handed over.
    world().destroyImmediate(sourceObject);
}

// Returns false after logging when there is no hub or the name is not in aniDic; no child is
// touched then.
bool MorvaneCharacters::groupPlay(const std::string& animationName, bool queued) {
    auto* hub = bremto::QDManager::my.get();
    // Without a hub the iterator is only a placeholder of the right type; the test below checks
    // hub first, so it is never compared.
    auto it = hub ? hub->aniDic.find(animationName) : decltype(hub->aniDic.end()){};
    if (!hub || it == hub->aniDic.end()) {
        logMissingCategory(name(), animationName);
        return false;
    }
    forEachGroupAnimation([&](engine::GameObject& g) {
        auto* anim = g.getComponent<engine::Animation>();
        if (!anim) return;
        if (queued) anim->playQueued(it->second);
        else anim->play(it->second);
    });
    return true;
}

void MorvaneCharacters::animationPlay(std::string animationName) { groupPlay(animationName, false); }
void MorvaneCharacters::AnimationPlayQueued(std::string animationName) { groupPlay(animationName, true); }

// The relays ask once a frame until they find one, so the walk over every bone of the model is
// skipped while no battle unit exists at all.
BattleUnit* MorvaneCharacters::findBattleUnit() const {
    // The count covers every world, so a nonzero value only means that a search is worthwhile, not
    // that this model has a unit.
    if (BattleUnit::liveCount() == 0) return nullptr;
    if (auto* own = getComponent<BattleUnit>()) return own;
    return gameObject()->getComponentInChildren<BattleUnit>(true);
}

// Only a unit on this very object gets the direct call. Unlike findBattleUnit, this does not look
// below, so without one here "sendDamage" goes out as a message like any other name.
void MorvaneCharacters::ovrinCharEvent(std::string EventName) {
    if (EventName == "sendDamage")
        if (auto* unit = getComponent<BattleUnit>()) {
            // One hit, one set of rolls: the message would reach the same unit a second time.
            unit->sendDamage();
            return;
        }
    gameObject()->sendMessage(EventName);
}

void MorvaneCharacters::rangeSkillObjectFireTarget() {
    if (auto* unit = findBattleUnit()) unit->rangeSkillObjectFire_Target();
}

}  // namespace models

ENGINE_DESCRIBED(models::MorvaneCharacters)
