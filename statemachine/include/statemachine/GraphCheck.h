#pragma once
// The content check for state-machine graphs: every graph file under Resources is read as a
// runner reads it; the content errors found.
namespace engine {
class World;
}

namespace StateMachine {

int checkGraphs(engine::World& w);

}  // namespace StateMachine
