// The content check for state-machine graphs: every graph file under Resources is read as a
// runner reads it.
#include "engine/ContentChecks.h"
#include "engine/World.h"
#include "statemachine/GraphCheck.h"
#include "statemachine/GraphFile.h"

#include <algorithm>

namespace StateMachine {

int checkGraphs(engine::World& w) {
    int errors = 0;
    for (auto& path : w.resources().list("", {GraphFile::kExtension})) {
        bool read = false;
        int n = engine::countContentErrors(w, [&] { read = GraphFile::Load(path) != nullptr; });
        errors += std::max(n, read ? 0 : 1);
    }
    return errors;
}

}  // namespace StateMachine
