#pragma once
// Reads the float entries `key` + "_x", "_y" and "_z" into `store`, each missing one as the
// matching part of `defaultValue`.
// With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::Prefs {

class GetVector3 : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetVector3>& t);

    std::unique_ptr<StringParameter> key = std::make_unique<StringParameter>();
    std::unique_ptr<Vector3Parameter> defaultValue = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action::Prefs
