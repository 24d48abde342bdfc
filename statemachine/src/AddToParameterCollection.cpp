/*
 * At awake, puts the component's own game object into an object parameter of the global
 * collection, so that graphs can read it by parameter name.
 */
#include "statemachine/AddToParameterCollection.h"

#include "statemachine/GlobalParameterCollection.h"
#include "statemachine/ObjectParameter.h"
#include "engine/Log.h"
#include "engine/Describe.h"

namespace StateMachine {

void AddToParameterCollection::describe(engine::TypeInfo<AddToParameterCollection>& t) {
    t.base<engine::Behaviour>();
    t.field("paramterName", &AddToParameterCollection::paramterName);
}

void AddToParameterCollection::awake() {
    NamedParameter* p = GlobalParameterCollection::GetParameter(paramterName);
    // A missing collection and an unknown name both arrive here as null, and both are passed over
    // without a log entry.
    if (!p) return;
    // Must come before the static_cast below, which would accept a parameter of another kind
    // unchecked.
    if (p->kind() != ParameterKind::Object) {
        ELOG_ERROR("global parameter '{}' is a {} parameter; '{}' can only be put into an object parameter",
                   paramterName, kindName(p->kind()), gameObject()->name());
        return;
    }
    try {
        static_cast<ObjectParameter*>(p)->SetValue(engine::Ref<engine::Object>(gameObject()));
    } catch (const ParameterError& e) {
        ELOG_ERROR("putting '{}' into the global collection: {}", gameObject()->name(), e.what());
    }
}

}  // namespace StateMachine

ENGINE_DESCRIBED(StateMachine::AddToParameterCollection)
