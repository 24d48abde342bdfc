/*
 * Toggles an entry's mark while keeping at most one mark shown in its list, with the visible state
 * of the mark objects as the sole record of the pick.
 */
#include "heroes/EntryMark.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace heroes {

void EntryMark::describe(engine::TypeInfo<EntryMark>& t) {
    t.base<engine::Behaviour>();
    t.field("mark", &EntryMark::mark);
    t.method("OnClick", &EntryMark::OnClick);
}

void EntryMark::OnClick() {
    engine::Transform* own = transform()->find(mark);
    if (!own) {
        ELOG_ERROR("content error: the list entry \"{}\" has no mark \"{}\"", name(), mark);
        return;
    }
    // Read before the loop, which hides this entry's mark too; afterwards a second press would
    // look like a first.
    const bool pick = !own->gameObject()->activeSelf();
    engine::Transform* row = transform()->parent();
    // Without a grandparent the search covers just this entry's own object.
    engine::GameObject* list = row && row->parent() ? row->parent()->gameObject() : gameObject();
    for (EntryMark* other : list->getComponentsInChildren<EntryMark>(true))
        if (engine::Transform* m = other->transform()->find(other->mark)) m->gameObject()->setActive(false);
    own->gameObject()->setActive(pick);
}

}  // namespace heroes

ENGINE_DESCRIBED(heroes::EntryMark)
