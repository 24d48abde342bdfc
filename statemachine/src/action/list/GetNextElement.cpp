/*
 * Steps through a list one element per update, storing each element in the field its type selects.
 * OnEnter sets up the range once and later entries continue it, because startedLoop and
 * currentIndex outlast a single entry. Each OnUpdate then either advances and sends loopEvent or,
 * past the end, finishes and sends finishedEvent.
 */
#include "statemachine/action/list/GetNextElement.h"

#include "engine/Log.h"
#include "statemachine/NodeType.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "FieldReads.h"
#include "ListElements.h"

namespace StateMachine::Action::List {

void GetNextElement::describe(NodeInfo<GetNextElement>& t) {
    t.base<StateAction>();
    t.field("list", &GetNextElement::list);
    t.field("reset", &GetNextElement::reset);
    t.field("loopEvent", &GetNextElement::loopEvent);
    t.field("finishedEvent", &GetNextElement::finishedEvent);
    t.field("startIndex", &GetNextElement::startIndex);
    t.field("endIndex", &GetNextElement::endIndex);
    t.field("currentIndex", &GetNextElement::currentIndex);
    t.field("type", &GetNextElement::type);
    t.field("storeInt", &GetNextElement::storeInt);
    t.field("storeFloat", &GetNextElement::storeFloat);
    t.field("storeString", &GetNextElement::storeString);
    t.field("storeObject", &GetNextElement::storeObject);
    t.field("storeVector2", &GetNextElement::storeVector2);
    t.field("storeVector3", &GetNextElement::storeVector3);
    t.field("storeBool", &GetNextElement::storeBool);
    t.field("storeColor", &GetNextElement::storeColor);
}

void GetNextElement::OnEnter() {
    // A usable reset overrides the remembered state: true forces a new start, false continues from
    // currentIndex.
    if (reset && !reset->isNone) startedLoop = !reset->Value();
    if (startedLoop) return;
    // One before the start, since OnUpdate increments before it reads.
    writeTo(currentIndex, valueOf(startIndex) - 1);
    const int end = valueOf(endIndex);
    // The end index is inclusive, and 0 selects the last element: with 3 elements it becomes 2, so
    // a loop from 0 visits 0, 1 and 2 and the fourth update finishes. The size is taken here only,
    // not again during the loop.
    realEndIndex = end != 0 ? end : static_cast<int>(listOf(list).size()) - 1;
    // Clears the request so that the next entry continues the loop.
    writeTo(reset, false);
    startedLoop = true;
}

void GetNextElement::OnUpdate() {
    const int at = valueOf(currentIndex);
    if (at >= realEndIndex) {
        Finish();
        send(finishedEvent);
        return;
    }
    const int next = at + 1;
    writeTo(currentIndex, next);
    const ValueList& l = listOf(list);
    const ElementFields to{storeInt, storeFloat, storeString, storeObject, storeVector2, storeVector3, storeBool, storeColor};
    // The position check must come first, as it guards the indexing. A failed check or a wrong
    // kind still lets loopEvent go out.
    if (positionInList(*this, next, l.size(), false) && !writeElement(type, l[static_cast<size_t>(next)], to))
        ELOG_WARN("{}: element {} of the list is a {}, not of the kind the action stores; nothing written.",
                  FullTypeName(), next, l[static_cast<size_t>(next)].kindName());
    send(loopEvent);
}

void GetNextElement::send(const std::unique_ptr<StringParameter>& event) {
    if (stateMachine && stateMachine->behaviour) stateMachine->behaviour->SendEvent(valueOf(event));
}

}  // namespace StateMachine::Action::List

ENGINE_DESCRIBED(StateMachine::Action::List::GetNextElement)
