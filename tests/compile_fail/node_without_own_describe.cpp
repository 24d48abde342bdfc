// A registered action that only inherits its base's describe.
#include "statemachine/FloatParameter.h"
#include "statemachine/NodeType.h"
#include "statemachine/StateAction.h"
#include "engine/Describe.h"

class Described : public StateMachine::StateAction {
public:
    static void describe(StateMachine::NodeInfo<Described>& t) {
        t.base<StateMachine::StateAction>();
        t.field("amount", &Described::amount);
    }
    std::unique_ptr<StateMachine::FloatParameter> amount = std::make_unique<StateMachine::FloatParameter>();
};

// Inherits the field and a describe written for NodeInfo<Described>, so nothing describes this
// type itself. Keep the body empty, or the case no longer shows that.
class Undescribed : public Described {};

STATEMACHINE_NODE(Undescribed)
