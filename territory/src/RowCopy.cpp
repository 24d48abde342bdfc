/*
 * Clones the template entry under the template's own parent, which must exist as must `first`.
 * Offsets count from the template and not from the previous copy: with step 50, index 2 lands 100
 * further along x.
 */
#include "RowCopy.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace territory {

engine::Transform* copyAlongX(engine::Transform* first, int index, float step, const std::string& name) {
    engine::Transform* list = first->parent();
    engine::GameObject* copy = first->gameObject()->world().instantiate(*first->gameObject(), list);
    engine::Transform* entry = copy->transform();
    entry->setParent(list, false);
    entry->setLocalScale(first->localScale());
    entry->setLocalRotation(first->localRotation());
    entry->setLocalPosition(first->localPosition() + engine::Vec3{step * static_cast<float>(index), 0, 0});
    copy->setName(name);
    return entry;
}

}  // namespace territory
