#pragma once
// What the library's nodes share: the scene object an object value stands for, and the entry
// checks that disable a node with its one warning.
#include <optional>
#include <string>

namespace engine {
class GameObject;
class NavMeshAgent;
class Object;
}  // namespace engine

namespace StateMachine {

class Node;
class ObjectParameter;
class StateCondition;
class StringParameter;

// A text field's value; none when the field holds no parameter (the none text).
std::optional<std::string> textOf(const StringParameter* p);

// The object itself, or a component's scene object; none for a missing field, none or a
// destroyed object.
engine::GameObject* sceneObjectOf(engine::Object* o);
engine::GameObject* sceneObjectOf(const ObjectParameter* p);

// The scene object of a condition's object field at entry; when there is none the condition is
// disabled with "GameObject paramter <name> in condition <type> is null. Condition disabled!".
engine::GameObject* requireObject(StateCondition& c, const ObjectParameter* field, const char* fieldName);

// The "GameObject paramter in action <type> is null. ..." warning of the actions that name no
// machine; disables the action's node.
void disableForNullObject(Node& n);
// The missing-agent warning: "Missing Component! <type> requires the NavMeshAgent component on
// the GameObject." followed by `tail`; disables the node.
void disableForMissingAgent(Node& n, const char* tail);

// The agent on the object, none when it has none.
engine::NavMeshAgent* agentOf(engine::GameObject* g);

}  // namespace StateMachine
