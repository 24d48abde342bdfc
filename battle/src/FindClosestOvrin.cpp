/*
 * Finds the closest battle participant with a given tag by walking the shared OvrinScriptList and
 * comparing squared distances. search looks for the heal mark inside the tag: when it is there,
 * the mark is stripped and healingSearch considers only healable units, falling back to the source
 * itself. Otherwise taggedSearch matches the tag as it stands and may return null. Both see only
 * participants that have already entered the list.
 */
#include "battle/FindClosestOvrin.h"

#include "battle/OvrinBehaviourScript.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "models/MorvaneCharacters.h"
#include "statemachine/FloatComparer.h"
#include "statemachine/NodeType.h"

#include <limits>

namespace StateMachine::Action {

namespace {

constexpr std::string_view kHealMark = "HeroHeal";

// Squares keep the order of distances, so no root is needed: 3 and 4 compare as 9 and 16.
float squaredDistance(const engine::GameObject& a, engine::Vec3 from) {
    return (a.transform()->position() - from).sqrMagnitude();
}

// The unit's library model (as CharBattle::OvrinChar finds it) decides: heroes' game models
// carry none and pass; monsters' and bosses' do not.
bool healable(const battle::OvrinBehaviourScript& p) {
    if (p.getClassName() != "CharBattle") return false;
    for (const auto& c : p.gameObject()->components()) {
        // Destroyed components and MorvaneCharacters are passed over, so the first other OvrinChar
        // on the object decides.
        if (c->isDestroyed() || dynamic_cast<const models::MorvaneCharacters*>(c.get())) continue;
        if (auto* model = dynamic_cast<const models::bremto::OvrinChar*>(c.get()))
            return model->charType == models::bremto::OvrinChar::Type::Character;
    }
    return true;
}

}  // namespace

void FindClosestOvrin::describe(NodeInfo<FindClosestOvrin>& t) { t.base<NearestTargetAction>(); }

engine::GameObject* FindClosestOvrin::search(engine::GameObject& source, const std::string& tag) {
    if (tag.find(kHealMark) != std::string::npos) return healingSearch(source, removeAll(tag, kHealMark));
    return taggedSearch(source, tag);
}

engine::GameObject* FindClosestOvrin::healingSearch(engine::GameObject& source, const std::string& wanted) {
    const engine::Vec3 from = source.transform()->position();
    engine::GameObject* best = nullptr;
    // Infinity lets the first candidate at any finite distance win.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : battle::OvrinBehaviourScript::OvrinScriptList()) {
        battle::OvrinBehaviourScript* p = ref.get();
        if (!p || !healable(*p)) continue;
        engine::GameObject* g = p->gameObject();
        // The source is left out here and comes back only through the fallback at the end.
        if (g == &source || g->tag() != wanted) continue;
        float d = squaredDistance(*g, from);
        // On equal distances the unit earlier in the list stays chosen.
        if (d < bestDistance) {
            best = g;
            bestDistance = d;
        }
    }
    return best ? best : &source;
}

engine::GameObject* FindClosestOvrin::taggedSearch(engine::GameObject& source, const std::string& tag) {
    const engine::Vec3 from = source.transform()->position();
    const bool ownSide = tag == "My";
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : battle::OvrinBehaviourScript::OvrinScriptList()) {
        battle::OvrinBehaviourScript* p = ref.get();
        if (!p) continue;
        engine::GameObject* g = p->gameObject();
        if (g->tag() != tag) continue;
        float d = squaredDistance(*g, from);
        // For the tag "My", a unit that fails the distance test is still taken when the draw
        // exceeds 0.8, even the source itself. Its distance then becomes the one to beat: after a
        // jump from 4 to 25, a later unit at 16 wins. A draw is made only when the distance test
        // fails, so list order affects how many numbers the "targeting" stream gives out.
        bool accepted = (d < bestDistance && g != &source) ||
                        (ownSide && engine::Random::stream("targeting").value() > 0.8f);
        if (accepted) {
            best = g;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::FindClosestOvrin)
