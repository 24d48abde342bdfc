#pragma once
// The eight value fields of a list action, one per element kind, and the moves between them and
// a list: the field `type` selects is read into an element, or an element written into it.
#include "engine/Value.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/ColorParameter.h"
#include "statemachine/ElementType.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ListParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector2Parameter.h"
#include "statemachine/Vector3Parameter.h"

#include <optional>
#include <string>

namespace StateMachine {
class Node;
}

namespace StateMachine::Action::List {

struct ElementFields {
    const std::unique_ptr<IntParameter>& i;
    const std::unique_ptr<FloatParameter>& f;
    const std::unique_ptr<StringParameter>& s;
    const std::unique_ptr<ObjectParameter>& o;
    const std::unique_ptr<Vector2Parameter>& v2;
    const std::unique_ptr<Vector3Parameter>& v3;
    const std::unique_ptr<BoolParameter>& b;
    const std::unique_ptr<ColorParameter>& c;
};

// The selected field's value (numbers, vectors and colours copied, objects by reference); none
// for a type outside the eight kinds.
std::optional<engine::Value> readElement(ElementType type, const ElementFields& from);
// Writes `element` into the selected field; false (nothing written) when it is of another kind.
bool writeElement(ElementType type, const engine::Value& element, const ElementFields& to);

// The list of the field (a new empty one when it holds no parameter, so the work goes nowhere).
ValueList& listOf(const std::unique_ptr<ListParameter>& p);
// True for a position of one of the list's `count` elements, or with `orEnd` the position after
// the last; otherwise the warning "<type>: position <index> is outside the list of <count>
// elements; nothing changed." and false.
bool positionInList(const Node& n, int index, size_t count, bool orEnd);

}  // namespace StateMachine::Action::List
