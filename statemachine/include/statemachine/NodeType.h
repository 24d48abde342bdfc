#pragma once
// The field table of an action or condition class, and the registry of node types by the name
// graph files use. A class describes itself once, like a component:
//
//   class SetSpeed : public StateAction {
//   public:
//       static void describe(NodeInfo<SetSpeed>& t) {
//           t.base<StateAction>();
//           t.field("speed", &SetSpeed::speed);          // a parameter field
//           t.field("everyFrame", &SetSpeed::everyFrame); // a plain setting
//       }
//       std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
//       bool everyFrame = false;
//   };
//   STATEMACHINE_NODE(SetSpeed)   // in the .cpp
//
// Parameter fields are `std::unique_ptr<P>` members with P one of the parameter kinds; every
// other field type goes through engine::FieldCodec.
#include "engine/TypeInfo.h"
#include "statemachine/NamedParameter.h"
#include "statemachine/Node.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace StateMachine {

class StateAction;
class StateCondition;

struct NodeField {
    std::string name;
    // Set on parameter fields: the kind the field holds.
    std::optional<ParameterKind> parameterKind;
    // Plain settings.
    std::function<bool(Node&, const engine::Json&, engine::LoadContext&)> read;
    std::function<void(const Node&, Node&)> copy;
    // Parameter fields.
    std::function<NamedParameter*(const Node&)> get;
    // False (and nothing stored) when the parameter is not of the field's kind.
    std::function<bool(Node&, std::unique_ptr<NamedParameter>)> set;
    std::function<std::unique_ptr<NamedParameter>()> make;
};

class NodeType {
public:
    std::string name;      // registered name in graph files; empty for unregistered classes
    std::string fullName;  // the C++ type name
    const NodeType* base = nullptr;
    bool isAction = false;
    bool isCondition = false;
    std::function<std::unique_ptr<Node>()> factory;

    const std::vector<NodeField>& fields() const { return fields_; }
    const std::vector<const NodeField*>& parameterFields() const { return parameterFields_; }
    const NodeField* findField(const std::string& n) const;

    // A new node of this type with the source's name, flags and plain settings; its parameter
    // fields are empty. None when the type cannot be made.
    std::unique_ptr<Node> clone(const Node& src) const;
    std::unique_ptr<Node> create() const;

    void inheritFrom(const NodeType& b);
    void addField(NodeField f);

private:
    void index();
    std::vector<NodeField> fields_;
    std::vector<const NodeField*> parameterFields_;
};

template <class T>
const NodeType& nodeTypeOf();

// Makes a node with its type attached, so it can be copied and bound.
template <class T>
std::unique_ptr<T> makeNode() {
    auto n = std::make_unique<T>();
    n->type_ = &nodeTypeOf<T>();
    return n;
}

template <class T>
class NodeInfo {
public:
    explicit NodeInfo(NodeType& d) : d_(d) {}

    template <class B>
    void base() {
        static_assert(std::is_base_of_v<B, T>);
        static_assert(engine::detail::DeclaresOwnDescribe<B, NodeInfo<B>>,
                      "a base named in describe must declare its own "
                      "`static void describe(StateMachine::NodeInfo<B>&)`, or its own base's fields would be lost");
        d_.base = &nodeTypeOf<B>();
        d_.inheritFrom(nodeTypeOf<B>());
    }

    template <class P>
        requires std::is_base_of_v<NamedParameter, P> && (!std::is_same_v<P, NamedParameter>)
    void field(const std::string& name, std::unique_ptr<P> T::*member) {
        NodeField f;
        f.name = name;
        f.parameterKind = P::Kind;
        f.get = [member](const Node& n) -> NamedParameter* { return (static_cast<const T&>(n).*member).get(); };
        f.set = [member](Node& n, std::unique_ptr<NamedParameter> p) {
            if (p && p->kind() != P::Kind) return false;
            (static_cast<T&>(n).*member).reset(static_cast<P*>(p.release()));
            return true;
        };
        f.make = [] { return std::unique_ptr<NamedParameter>(new P()); };
        d_.addField(std::move(f));
    }

    template <class F>
    void field(const std::string& name, F T::*member) {
        NodeField f;
        f.name = name;
        f.read = [member](Node& n, const engine::Json& j, engine::LoadContext& ctx) {
            return engine::FieldCodec<F>::read(j, static_cast<T&>(n).*member, ctx);
        };
        f.copy = [member](const Node& s, Node& d) {
            engine::FieldCodec<F>::copy(static_cast<const T&>(s).*member, static_cast<T&>(d).*member,
                                        engine::CloneContext{});
        };
        d_.addField(std::move(f));
    }

private:
    NodeType& d_;
};

template <class T>
concept DescribableNode = requires(NodeInfo<T>& t) { T::describe(t); };

// A node type found by name must describe itself (a describe inherited from its base does not
// count), or its copies would lose every field.
template <class T>
concept NodeDescribesItself = engine::detail::DeclaresOwnDescribe<T, NodeInfo<T>>;

namespace detail {
template <class T>
NodeType buildNodeType() {
    NodeType d;
    d.fullName = engine::detail::demangle(typeid(T));
    d.isAction = std::is_base_of_v<StateAction, T>;
    d.isCondition = std::is_base_of_v<StateCondition, T>;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        d.factory = [] { return std::unique_ptr<Node>(new T()); };
    if constexpr (DescribableNode<T>) {
        NodeInfo<T> info(d);
        T::describe(info);
    }
    return d;
}

// The one field table of T. Only registration writes to it (its graph-file name).
template <class T>
NodeType& nodeTypeSlot() {
    static NodeType d = buildNodeType<T>();
    return d;
}
}  // namespace detail

template <class T>
const NodeType& nodeTypeOf() {
    return detail::nodeTypeSlot<T>();
}

// Registered action and condition types by name, for graph files.
class NodeRegistry {
public:
    static NodeRegistry& instance();
    // False, with a logged error naming both classes, when another type holds the name already;
    // the first one keeps it.
    bool add(const std::string& name, const NodeType* t);
    const NodeType* find(const std::string& name) const;

private:
    std::unordered_map<std::string, const NodeType*> types_;
};

template <class T>
bool registerNode(const std::string& name) {
    static_assert(NodeDescribesItself<T>,
                  "a node type registered by name must declare its own "
                  "`static void describe(StateMachine::NodeInfo<T>&)`; one inherited from its base does not count");
    NodeType& d = detail::nodeTypeSlot<T>();
    if (!NodeRegistry::instance().add(name, &d)) return false;
    if (d.name.empty()) d.name = name;
    return true;
}

}  // namespace StateMachine

// Registers an action or condition class for graph files under its own name.
#define STATEMACHINE_NODE(T) STATEMACHINE_NODE_NAMED(T, #T)
#define STATEMACHINE_NODE_NAMED(T, NAME) \
    static const bool ENGINE_CONCAT(statemachine_registered_, __LINE__) = ::StateMachine::registerNode<T>(NAME);
