/*
 * Stores the number of elements in a list field.
 */
#include "statemachine/action/GetListCount.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetListCount::describe(NodeInfo<GetListCount>& t) {
    t.base<EveryFrameAction>();
    t.field("list", &GetListCount::list);
    t.field("store", &GetListCount::store);
}

void GetListCount::Act() {
    // A missing field leaves store untouched, whereas a field holding a null list writes 0.
    if (!list) return;
    const auto& l = list->Value();
    writeTo(this->store, static_cast<int32_t>(l ? l->size() : 0));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetListCount)
