#pragma once
// The screens' lists built from one template entry: copy `index` of the first child, placed
// beside it `index` steps along x, with its scale and rotation and a name of its own.
#include <string>

namespace engine {
class Transform;
}

namespace territory {

engine::Transform* copyAlongX(engine::Transform* first, int index, float step, const std::string& name);

}  // namespace territory
