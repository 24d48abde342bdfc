#pragma once
// Graph nodes (actions and conditions) are a family of described classes, like components: each
// class describes itself once through engine::TypeInfo (NodeInfo here), gets its one description
// from engine::typeOf<T>(), and registers under the name graph files use:
//
//   class SetSpeed : public StateAction {        // the header
//   public:
//       static void describe(NodeInfo<SetSpeed>& t);
//       std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
//       bool everyFrame = false;
//   };
//
//   void SetSpeed::describe(NodeInfo<SetSpeed>& t) {   // the source, which includes this header
//       t.base<StateAction>();
//       t.field("speed", &SetSpeed::speed);          // a parameter field
//       t.field("everyFrame", &SetSpeed::everyFrame); // a plain setting
//   }
//   STATEMACHINE_NODE(SetSpeed)
//
// Parameter fields are `std::unique_ptr<P>` members with P one of the parameter kinds; every
// other field type goes through engine::FieldCodec. Node names are their own: a node and a
// component may share one.
#include "engine/Describe.h"
#include "statemachine/NamedParameter.h"
#include "statemachine/Node.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace StateMachine {

class StateAction;
class StateCondition;

struct NodeField : engine::BasicFieldDesc<Node> {
    // Set on parameter fields: the kind the field holds. Plain settings use `read` and `copy`.
    std::optional<ParameterKind> parameterKind;
    // Parameter fields.
    std::function<NamedParameter*(const Node&)> get;
    // False (and nothing stored) when the parameter is not of the field's kind.
    std::function<bool(Node&, std::unique_ptr<NamedParameter>)> set;
    std::function<std::unique_ptr<NamedParameter>()> make;
};

namespace detail {
template <class F>
struct ParameterMember : std::false_type {};
template <class P>
struct ParameterMember<std::unique_ptr<P>>
    : std::bool_constant<std::is_base_of_v<NamedParameter, P> && !std::is_same_v<P, NamedParameter>> {};
}  // namespace detail

class NodeType : public engine::DescriptionBase<NodeType, Node, NodeField> {
public:
    static constexpr const char* kFamily = "state-machine node";

    bool isAction = false;
    bool isCondition = false;

    const std::vector<const NodeField*>& parameterFields() const { return parameterFields_; }

    // A new node of this type with the source's name, flags and plain settings; its parameter
    // fields are empty. None when the type cannot be made.
    std::unique_ptr<Node> clone(const Node& src) const;
    std::unique_ptr<Node> create() const;

    void addField(NodeField f);

    template <class T>
    static void describeClass(NodeType& d) {
        DescriptionBase::describeClass<T>(d);
        d.isAction = std::is_base_of_v<StateAction, T>;
        d.isCondition = std::is_base_of_v<StateCondition, T>;
    }

    template <class T, class F>
    static NodeField fieldFor(const std::string& fieldName, F T::*member) {
        if constexpr (detail::ParameterMember<F>::value) {
            using P = typename F::element_type;
            NodeField f;
            f.name = fieldName;
            f.parameterKind = P::Kind;
            f.get = [member](const Node& n) -> NamedParameter* { return (static_cast<const T&>(n).*member).get(); };
            f.set = [member](Node& n, std::unique_ptr<NamedParameter> p) {
                if (p && p->kind() != P::Kind) return false;
                (static_cast<T&>(n).*member).reset(static_cast<P*>(p.release()));
                return true;
            };
            f.make = [] { return std::unique_ptr<NamedParameter>(new P()); };
            return f;
        } else {
            return DescriptionBase::fieldFor<T>(fieldName, member);
        }
    }

private:
    void index();
    std::vector<const NodeField*> parameterFields_;
};

// A node type found by name must describe itself (a describe inherited from its base does not
// count), or its copies would lose every field.
template <class T>
concept NodeDescribesItself = std::is_base_of_v<Node, T> && engine::DescribesItself<T>;

// Registered action and condition types by name, for graph files.
using NodeRegistry = engine::Registry<NodeType>;

template <class T>
bool registerNode(const std::string& name) {
    static_assert(NodeDescribesItself<T>,
                  "a node type registered by name must declare its own "
                  "`static void describe(StateMachine::NodeInfo<T>&)`; one inherited from its base does not count");
    return engine::detail::registerDescribed<T>(name);
}

}  // namespace StateMachine

// Registers an action or condition class for graph files under its own name.
#define STATEMACHINE_NODE(T) STATEMACHINE_NODE_NAMED(T, #T)
#define STATEMACHINE_NODE_NAMED(T, NAME)                                                              \
    static const bool ENGINE_CONCAT(statemachine_registered_, __LINE__) = ::StateMachine::registerNode<T>(NAME); \
    [[gnu::used]] static const ::engine::DescriptionOf<T>& (*const ENGINE_CONCAT(statemachine_described_, __LINE__))() = \
        &::engine::typeOf<T>;
