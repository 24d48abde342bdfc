/*
 * Opens and closes the defence log popup. awake looks up the row object "Victory" and the grid
 * once and keeps references to them; each time the popup is enabled, the scroll position is reset
 * and the rows of the last showing are removed. OnTouch only hides the popup, so the references
 * remain good for the next opening.
 */
#include "worldmap/PopupPlunderLog.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/ScrollView.h"

namespace worldmap {

void PopupPlunderLog::describe(engine::TypeInfo<PopupPlunderLog>& t) {
    t.base<shell::UIBase>();
    t.method("OnTouch", &PopupPlunderLog::OnTouch);
    t.method("GetPlunderLog", &PopupPlunderLog::GetPlunderLog);
}

void PopupPlunderLog::awake() {
    engine::Transform* row = transform()->find("Victory");
    engine::Transform* grid = transform()->find("Scroll View/Grid");
    // A missing object is logged and its reference stays empty; without the grid, onEnable does
    // nothing.
    if (!row || !grid) ELOG_ERROR("content error: the defence log needs \"Victory\" and \"Scroll View/Grid\"");
    _objPlunderLogParts = engine::Ref<engine::GameObject>(row ? row->gameObject() : nullptr);
    _objGrid = engine::Ref<engine::GameObject>(grid ? grid->gameObject() : nullptr);
}

void PopupPlunderLog::onEnable() {
    if (!_objGrid) return;
    engine::Transform* grid = _objGrid->transform();
    if (engine::Transform* view = grid->parent())
        if (auto* scroll = view->gameObject()->getComponent<engine::ui::ScrollView>()) scroll->resetPosition();
    while (grid->childCount() > 0) {
        engine::GameObject* row = grid->child(0)->gameObject();
        // The loop ends only when the child count reaches zero, so the row must leave the grid
        // here. Relying on destroy alone could keep the loop on the same child if the destruction
        // is carried out later.
        row->transform()->setParent(nullptr, false);
        engine::destroy(row);
    }
}

void PopupPlunderLog::OnTouch() { gameObject()->setActive(false); }

void PopupPlunderLog::GetPlunderLog() {}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::PopupPlunderLog)
