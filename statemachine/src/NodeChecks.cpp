/*
 * Gathers the checks that nodes make on their inputs before they act: is there a live object, does
 * it have the needed component, is the text filled in. The require functions return what was asked
 * for, or else switch the node off, log why and return null or false. The disable functions do
 * just the switching off and logging, for callers that made the test themselves. Nothing here
 * switches a node back on, so a failed node stays off until other code sets enabled again.
 */
#include "statemachine/NodeChecks.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateCondition.h"
#include "statemachine/StringParameter.h"

namespace StateMachine {

// Keeps two cases apart: nullopt means that no parameter was assigned, while an assigned parameter
// with empty text gives an empty string.
std::optional<std::string> textOf(const StringParameter* p) {
    if (!p) return std::nullopt;
    return p->Value();
}

// A GameObject stands for itself and a component stands for the object it sits on; any other kind
// of object gives null. The destroyed test comes first, so a destroyed object is treated like
// null.
engine::GameObject* sceneObjectOf(engine::Object* o) {
    if (!o || o->isDestroyed()) return nullptr;
    if (auto* g = dynamic_cast<engine::GameObject*>(o)) return g;
    if (auto* c = dynamic_cast<engine::Component*>(o)) return c->gameObject();
    return nullptr;
}

engine::GameObject* sceneObjectOf(const ObjectParameter* p) {
    return p ? sceneObjectOf(p->Value().get()) : nullptr;
}

// Null covers an unassigned field, an empty value and a destroyed object alike; all of them
// disable the condition.
engine::GameObject* requireObject(StateCondition& c, const ObjectParameter* field, const char* fieldName) {
    if (engine::GameObject* g = sceneObjectOf(field)) return g;
    c.enabled = false;
    // One branch makes a new string, so the whole expression yields a temporary, and binding it to
    // a const reference keeps it alive to the end of the function. The parameter's own name is
    // preferred, with fieldName as the fallback.
    const std::string& named = field && !field->Name().empty() ? field->Name() : std::string(fieldName);
    ELOG_WARN("GameObject paramter {} in condition {} is null. Condition disabled!", named, c.FullTypeName());
    return nullptr;
}

void disableForNullObject(Node& n) {
    n.enabled = false;
    ELOG_WARN("GameObject paramter in action {} is null. If you assigned the parameter in the same state, create a new "
              "state, transition to it and execute this action. Action disabled!",
              n.FullTypeName());
}

// The tail is joined directly after the full stop, so a non-empty one should begin with a space.
void disableForMissingComponent(Node& n, const char* component, const char* tail) {
    n.enabled = false;
    ELOG_WARN("Missing Component! {} requires the {} component on the GameObject.{}", n.FullTypeName(), component, tail);
}

void disableForMissingAgent(Node& n, const char* tail) { disableForMissingComponent(n, "NavMeshAgent", tail); }

engine::Component* requireComponent(Node& n, const ObjectParameter* field, const engine::TypeDesc& type,
                                    const char* component, const char* tail) {
    engine::GameObject* g = sceneObjectOf(field);
    // The object is checked before the component, so the log tells a missing object apart from an
    // object that lacks the component.
    if (!g) {
        disableForNullObject(n);
        return nullptr;
    }
    engine::Component* c = componentOfType(*g, type);
    if (!c) disableForMissingComponent(n, component, tail);
    return c;
}

// Takes the first match in the order of the component list. Destroyed components can still be in
// that list and are passed over.
engine::Component* componentOfType(engine::GameObject& g, const engine::TypeDesc& type) {
    for (auto& c : g.components())
        if (!c->isDestroyed() && c->type().isA(&type)) return c.get();
    return nullptr;
}

engine::Component* scriptComponentOf(engine::GameObject& g, const std::string& className) {
    const engine::TypeDesc* type = engine::TypeRegistry::instance().find(className);
    // Types not marked as script are refused even when the name is registered, so an unknown class
    // and a non-script class both give null.
    if (!type || !type->script) return nullptr;
    return componentOfType(g, *type);
}

// Logged as information, whereas the null object and missing component cases are warnings.
void disableForEmptyText(Node& n, const char* field) {
    n.enabled = false;
    ELOG_INFO("Could not execute {}, because the {} parameter is empty. Action disabled!", n.FullTypeName(), field);
}

bool requireText(Node& n, const std::string& text, const char* field) {
    if (!text.empty()) return true;
    disableForEmptyText(n, field);
    return false;
}

// Differs from requireText in its wording only: what is printed as it stands, without the word
// parameter after it.
bool requireNamed(Node& n, const std::string& text, const char* what) {
    if (!text.empty()) return true;
    n.enabled = false;
    ELOG_INFO("Could not execute {}, because the {} is empty. Action disabled!", n.FullTypeName(), what);
    return false;
}

// A null object gives a null agent, so the result of sceneObjectOf can be passed in unchecked.
engine::NavMeshAgent* agentOf(engine::GameObject* g) {
    return g ? g->getComponent<engine::NavMeshAgent>() : nullptr;
}

}  // namespace StateMachine
