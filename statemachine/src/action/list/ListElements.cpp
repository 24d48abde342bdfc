/*
 * Moves values between the typed parameter fields of the list actions and the elements of a list.
 * The type picks one field for both directions, and the stored kind is checked before a write. The
 * list actions also get their list and their bounds check here, so indexing follows a successful
 * positionInList.
 */
#include "ListElements.h"

#include "engine/Log.h"
#include "statemachine/Node.h"
#include "FieldReads.h"

namespace StateMachine::Action::List {

std::optional<engine::Value> readElement(ElementType type, const ElementFields& from) {
    switch (type) {
        case ElementType::Int: return engine::Value(valueOf(from.i));
        case ElementType::Float: return engine::Value(valueOf(from.f));
        case ElementType::String: return engine::Value(valueOf(from.s));
        case ElementType::Object: return engine::Value(valueOf(from.o));
        case ElementType::Vector2: return engine::Value(valueOf(from.v2));
        case ElementType::Vector3: return engine::Value(valueOf(from.v3));
        case ElementType::Bool: return engine::Value(valueOf(from.b));
        case ElementType::Color: return engine::Value(valueOf(from.c));
    }
    return std::nullopt;
}

namespace {

// The typed get returns null when the element holds another kind, which leaves the field
// unwritten; no conversion between kinds is tried, so an int element does not fill a float field.
template <class T, class P>
bool put(const engine::Value& e, const std::unique_ptr<P>& field) {
    const T* v = e.get<T>();
    if (!v) return false;
    writeTo(field, *v);
    return true;
}

}  // namespace

bool writeElement(ElementType type, const engine::Value& e, const ElementFields& to) {
    switch (type) {
        case ElementType::Int: return put<int>(e, to.i);
        case ElementType::Float: return put<float>(e, to.f);
        case ElementType::String: return put<std::string>(e, to.s);
        case ElementType::Object:
            // Unlike the other kinds, an object field also accepts an empty element, which is
            // written as an empty reference.
            if (!e.isNone() && !e.get<engine::Ref<engine::Object>>()) return false;
            writeTo(to.o, e.isNone() ? engine::Ref<engine::Object>() : *e.get<engine::Ref<engine::Object>>());
            return true;
        case ElementType::Vector2: return put<engine::Vec2>(e, to.v2);
        case ElementType::Vector3: return put<engine::Vec3>(e, to.v3);
        case ElementType::Bool: return put<bool>(e, to.b);
        case ElementType::Color: return put<engine::Color>(e, to.c);
    }
    return true;  // a type outside the eight kinds writes nothing and is no error
}

ValueList& listOf(const std::unique_ptr<ListParameter>& p) {
    if (p) return *p->Value();
    // One static list serves every call without a parameter. It is cleared each time, so nothing
    // inserted earlier is seen again.
    static ValueList nowhere;
    nowhere.clear();
    return nowhere;
}

bool positionInList(const Node& n, int index, size_t count, bool orEnd) {
    // Negative values are rejected before the conversion to unsigned. With a count of 3, index 2
    // passes, and 3 passes only with orEnd.
    if (index >= 0 && (static_cast<size_t>(index) < count || (orEnd && static_cast<size_t>(index) == count))) return true;
    ELOG_WARN("{}: position {} is outside the list of {} elements; nothing changed.", n.FullTypeName(), index, count);
    return false;
}

}  // namespace StateMachine::Action::List
