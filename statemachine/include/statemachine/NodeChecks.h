#pragma once
// What the library's nodes share: the scene object an object value stands for, and the entry
// checks that disable a node with its one warning.
#include <optional>
#include <string>

namespace engine {
class Component;
class GameObject;
class TypeDesc;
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
// "Missing Component! <type> requires the <component> component on the GameObject." followed by
// `tail`; disables the node.
void disableForMissingComponent(Node& n, const char* component, const char* tail);
// An action's entry check of the component it works on: the scene object of `field` (none: the
// null-object warning) and its first live component of `type` (none: the missing-component
// warning naming `component`, followed by `tail`); none when the action was disabled.
engine::Component* requireComponent(Node& n, const ObjectParameter* field, const engine::TypeDesc& type,
                                    const char* component, const char* tail);
// The missing-agent warning: "Missing Component! <type> requires the NavMeshAgent component on
// the GameObject." followed by `tail`; disables the node.
void disableForMissingAgent(Node& n, const char* tail);

// The object's first live component of the class (or a class derived from it), none without one.
engine::Component* componentOfType(engine::GameObject& g, const engine::TypeDesc& type);
// The object's first live component whose class is registered as `className` and is a script
// component (the game's own, which can be switched on and off); none otherwise.
engine::Component* scriptComponentOf(engine::GameObject& g, const std::string& className);
// The plain message "Could not execute <type>, because the <field> parameter is empty. Action
// disabled!"; disables the node.
void disableForEmptyText(Node& n, const char* field);
// True for a text that is not empty; otherwise disableForEmptyText and false.
bool requireText(Node& n, const std::string& text, const char* field);
// True for a text that is not empty; otherwise the plain message "Could not execute <type>,
// because the <what> is empty. Action disabled!" ("level name", "url"), the node disabled, false.
bool requireNamed(Node& n, const std::string& text, const char* what);

// The agent on the object, none when it has none.
engine::NavMeshAgent* agentOf(engine::GameObject* g);

}  // namespace StateMachine
