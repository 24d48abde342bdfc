/*
 * Plays the entrance of a character on the battle result screen and queues the clips that follow
 * it. On start the character is placed, the appear clip runs forwards, and victory or defeat clips
 * are queued behind it. Clips are requested by category; the asset hub's dictionary turns a
 * category into a clip name where an animation component is driven directly.
 */
#include "battle_hud/BattleResultChar.h"

#include "battle_hud/BattleResult.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "models/MorvaneCharacters.h"

#include <vector>

namespace battle_hud {

namespace {

constexpr const char* kAppear = "Appear01";

// The clip the asset hub's dictionary names for a category ("" without one).
std::string clipOf(const std::string& category) {
    auto* hub = models::bremto::QDManager::my.get();
    if (!hub) return "";
    auto it = hub->aniDic.find(category);
    return it == hub->aniDic.end() ? "" : it->second;
}

}  // namespace

void BattleResultChar::describe(engine::TypeInfo<BattleResultChar>& t) {
    t.base<engine::Behaviour>();
    t.method("appearAni", &BattleResultChar::appearAni);
}

void BattleResultChar::start() {
    transform()->setLocalPosition({kPlace, kPlace, kPlace});
    appearAni(false);
    BattleResult* screen = BattleResult::My();
    // Without a result screen the defeat clips are queued.
    if (screen && screen->type == battle::ResultType::Victory) {
        queue("Victory01");
    } else {
        queue("Lose01");
        queue("Lose02");
    }
}

void BattleResultChar::queue(const char* category) const {
    // A group model takes the category itself, while the fallback needs the clip name from the hub
    // and skips a clip it does not have.
    if (auto* model = getComponent<models::MorvaneCharacters>()) {
        model->AnimationPlayQueued(category);
        return;
    }
    auto* own = getComponent<engine::Animation>();
    const std::string clip = clipOf(category);
    if (own && own->hasClip(clip)) own->playQueued(clip);
}

// The appear clip starts at 1 s playing backwards (or at 0 forwards) on every animation of the
// model's group, or on the model's own animation when it is not a group model.
void BattleResultChar::appearAni(bool backwards) {
    const std::string clip = clipOf(kAppear);
    std::vector<engine::Animation*> animations;
    auto* model = getComponent<models::MorvaneCharacters>();
    if (model && model->animationgroup) {
        // Playing comes before the loop below, which then adjusts speed and time on the states of
        // the started clip.
        model->animationPlay(kAppear);
        for (int i = 0; i < model->animationgroup->childCount(); ++i)
            if (auto* a = model->animationgroup->child(i)->gameObject()->getComponent<engine::Animation>())
                animations.push_back(a);
    } else if (auto* own = getComponent<engine::Animation>(); own && own->hasClip(clip)) {
        own->play(clip);
        animations.push_back(own);
    }
    for (engine::Animation* a : animations) {
        engine::AnimationState* s = a->state(clip);
        // A group member without this clip has no state to adjust and is passed over.
        if (!s) continue;
        s->speed = backwards ? -1.0f : 1.0f;
        s->setTime(backwards ? kBackwardsStart : 0.0);
    }
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleResultChar)
