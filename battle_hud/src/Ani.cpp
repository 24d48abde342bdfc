/*
 * Plays a flag's animation in two parts: on enable an entry clip runs once and a looping clip is
 * queued behind it, both chosen by the object's name, and on disable the animation stops.
 */
#include "battle_hud/Ani.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/anim/Animation.h"

namespace battle_hud {

void Ani::describe(engine::TypeInfo<Ani>& t) { t.base<engine::Behaviour>(); }

std::pair<std::string, std::string> Ani::clipsFor(const std::string& objectName) {
    // "Result_VictoryFlagB" gives "Result_DefeatFlagB" and "Result_DefeatFlagB2"; a name that is
    // neither B flag gets the A pair.
    const bool b = objectName == "Result_VictoryFlagB" || objectName == "Result_DefeatFlagB";
    const std::string first = b ? "Result_DefeatFlagB" : "Result_DefeatFlagA";
    return {first, first + "2"};
}

void Ani::onEnable() {
    auto* animation = getComponent<engine::Animation>();
    if (!animation) return;
    const auto [once, loop] = clipsFor(gameObject()->name());
    if (auto* s = animation->state(once)) s->wrapMode = engine::WrapMode::Once;
    if (auto* s = animation->state(loop)) s->wrapMode = engine::WrapMode::Loop;
    animation->play(once);
    animation->playQueued(loop);
}

void Ani::onDisable() {
    if (auto* animation = getComponent<engine::Animation>()) animation->stop();
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::Ani)
