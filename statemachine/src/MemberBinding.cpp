/*
 * Looks up a component type and one of its fields by name, then finds the component of that type
 * on a given object. The path is resolve first, then componentOn, because componentOn can find
 * nothing new while type_ is still null. Both keep what they found, so repeated use costs little.
 */
#include "statemachine/MemberBinding.h"

#include "engine/Describe.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/PlexaTools.h"

namespace StateMachine {

bool MemberBinding::resolve(const std::string& component, const std::string& member) {
    if (!tried_) {
        // Set before the lookup, so a failure is remembered as well. Later calls ignore their
        // arguments and repeat the first answer.
        tried_ = true;
        type_ = PlexaTools::GetType(component);
        field_ = type_ ? PlexaTools::GetField(*type_, member) : nullptr;
    }
    return field_ != nullptr;
}

engine::Component* MemberBinding::componentOn(engine::GameObject& g) {
    engine::Component* c = component_.get();
    // The remembered component counts only while it sits on g. Asking about another object
    // searches again and replaces it, even with null.
    if (c && c->gameObject() == &g) return c;
    c = type_ ? componentOfType(g, *type_) : nullptr;
    component_ = engine::Ref<engine::Component>(c);
    return c;
}

}  // namespace StateMachine
