#pragma once
// Actions and conditions that record what the runner does to them.
#include "statemachine/BoolParameter.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/GameObjectAction.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/StateCondition.h"
#include "statemachine/StringParameter.h"

#include <string>
#include <vector>

namespace fsm_test {

// What happened, in order: "enter:A", "update:A", "exit:A", "validate:C", "cond-enter:C", ...
std::vector<std::string>& journal();
std::string joined(const std::vector<std::string>& v);
// Entries starting with `prefix`, joined.
std::string journalOf(const std::string& prefix);

class Probe : public StateMachine::StateAction {
public:
    static void describe(StateMachine::NodeInfo<Probe>& t);
    bool everyFrame = false;
    std::unique_ptr<StateMachine::FloatParameter> amount = std::make_unique<StateMachine::FloatParameter>();
    // When given, each entry and update adds `amount` to it.
    std::unique_ptr<StateMachine::FloatParameter> total;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class Flag : public StateMachine::StateCondition {
public:
    static void describe(StateMachine::NodeInfo<Flag>& t);
    std::unique_ptr<StateMachine::BoolParameter> flag = std::make_unique<StateMachine::BoolParameter>();
    bool quiet = false;  // no journal entries

    void OnEnter() override;
    void OnExit() override;
    bool Validate() override;
};

// Holds while the bound float is at least `limit`.
class AtLeast : public StateMachine::StateCondition {
public:
    static void describe(StateMachine::NodeInfo<AtLeast>& t);
    std::unique_ptr<StateMachine::FloatParameter> value = std::make_unique<StateMachine::FloatParameter>();
    float limit = 0;
    bool Validate() override { return value->Value() >= limit; }
};

// Throws at entry.
class Boom : public StateMachine::StateAction {
public:
    static void describe(StateMachine::NodeInfo<Boom>& t);
    void OnEnter() override;
    void OnUpdate() override;
};

class Touch : public StateMachine::GameObjectAction {
public:
    static void describe(StateMachine::NodeInfo<Touch>& t);
    void OnEnter() override;
};

}  // namespace fsm_test
