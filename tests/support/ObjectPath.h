#pragma once

#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"

#include <algorithm>
#include <string>

namespace tests {

// The object at a slash-separated path below `parent`, made (with every missing object on the
// way) in `loop` when it is not there yet.
inline engine::GameObject* objectPath(engine::TestLoop& loop, engine::GameObject* parent, const std::string& relPath) {
    size_t at = 0;
    while (at <= relPath.size()) {
        size_t slash = std::min(relPath.find('/', at), relPath.size());
        const std::string name = relPath.substr(at, slash - at);
        auto* existing = parent->transform()->find(name);
        parent = existing ? existing->gameObject() : loop.create(name, parent->transform());
        at = slash + 1;
    }
    return parent;
}

}  // namespace tests
