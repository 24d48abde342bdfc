#pragma once
// Base of actions, conditions and transitions: an object name and the enabled switch.
#include "engine/TypeInfo.h"

#include <cstddef>
#include <memory>
#include <string>

namespace StateMachine {

class NodeType;
class StateMachine;

class Node {
public:
    // Node classes are described by a NodeType (see NodeType.h).
    using Description = NodeType;

    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Made in the open graph arena while a graph is copied (see GraphArena.h), else on the heap.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes) noexcept;

    bool enabled = true;
    bool foldout = true;  // editor display state only
    std::string name;

    // The node's registered type (its field table); none for a node made without one.
    const NodeType* nodeType() const { return type_; }
    // The type name with dots for messages ("StateMachine.Action.SetFloat").
    std::string FullTypeName() const;

    // Binds every parameter held in the node's parameter fields to `machine`, resolving the
    // bound ones once.
    void bindParameters(StateMachine* machine);
    // Destroys the parameter object of every parameter field.
    void deleteParameters();

protected:
    Node() = default;

private:
    friend class NodeType;
    template <class T>
    friend std::unique_ptr<T> makeNode();
    const NodeType* type_ = nullptr;
};

// The builder a node class's `describe` takes (statemachine/NodeType.h describes and registers).
template <class T>
using NodeInfo = engine::TypeInfo<T>;

// Makes a node with its type attached, so it can be copied and bound.
template <class T>
std::unique_ptr<T> makeNode() {
    engine::detail::requireDescription<T>();
    auto n = std::make_unique<T>();
    n->type_ = &engine::typeOf<T>();
    return n;
}

}  // namespace StateMachine
