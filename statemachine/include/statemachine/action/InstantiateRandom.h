#pragma once
// Makes a copy of a template picked uniformly at random from `originals` (template resource
// paths; stream "graph-spawn") into `store`, placed and turned as Instantiate does. With `everyFrame`
// every step makes one more copy. An empty list disables the action.
#include <vector>
#include "engine/TypeInfo.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action {

class InstantiateRandom : public EveryFrameAction {
public:
    static void describe(NodeInfo<InstantiateRandom>& t);

    std::vector<engine::ResourcePath> originals = {};
    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<Vector3Parameter> rotation = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();


private:
    bool Prepare() override;
    void Act() override;
};

}  // namespace StateMachine::Action
