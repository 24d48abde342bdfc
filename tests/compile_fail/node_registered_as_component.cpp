// A graph node registered in the component registry.
#include "statemachine/NodeType.h"
#include "statemachine/StateAction.h"
#include "engine/Describe.h"

class Described : public StateMachine::StateAction {
public:
    static void describe(StateMachine::NodeInfo<Described>& t) { t.base<StateMachine::StateAction>(); }
};

ENGINE_COMPONENT(Described)
