#pragma once
// The unit graphs' target search over the live battle participants (the participant registry,
// in registration order) instead of the scene. A tag containing "HeroHeal" is a healer's search:
// the tag without it, only ordinary units whose model is not a monster's or a boss's, the
// nearest other one, else the searcher itself. Any other tag: the nearest participant with
// exactly that tag other than the searcher; with "My" a draw above 0.8 also takes a farther one
// (or the searcher), which then sets the distance to beat. A graph node, so it lives with the
// state machine's actions and prints as "StateMachine.Action.FindClosestOvrin".
#include "statemachine/action/NearestTargetAction.h"

namespace StateMachine::Action {

class FindClosestOvrin : public NearestTargetAction {
public:
    static void describe(NodeInfo<FindClosestOvrin>& t);
    engine::GameObject* search(engine::GameObject& source, const std::string& tag) override;

private:
    engine::GameObject* healingSearch(engine::GameObject& source, const std::string& wanted);
    engine::GameObject* taggedSearch(engine::GameObject& source, const std::string& tag);
};

}  // namespace StateMachine::Action
