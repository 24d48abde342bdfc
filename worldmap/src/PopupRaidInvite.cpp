/*
 * Fills the raid invite window with one cloned row for each hero in the raid room's list. The
 * template row and the grid are looked up once on waking, and the first enabling that finds a raid
 * room does the building. After that the rows stay, and each one brings its own buttons up to date
 * when the window is shown again.
 */
#include "worldmap/PopupRaidInvite.h"

#include "PanelWidgets.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/RaidInviteParts.h"
#include "worldmap/RaidRoomScene.h"

namespace worldmap {

void PopupRaidInvite::describe(engine::TypeInfo<PopupRaidInvite>& t) {
    t.base<engine::Behaviour>();
    t.method("closeBtn", &PopupRaidInvite::closeBtn);
}

// A part that is not found is logged and leaves its reference empty, which onEnable tests before
// it builds.
void PopupRaidInvite::awake() {
    engine::Transform* grid = transform()->find("Scroll View/Grid");
    engine::Transform* row = transform()->find("Clan_Person");
    if (!grid || !row) ELOG_ERROR("content error: the raid invite window needs \"Scroll View/Grid\" and \"Clan_Person\"");
    _objGrid = engine::Ref<engine::GameObject>(grid ? grid->gameObject() : nullptr);
    _objRaidInviteParts = engine::Ref<engine::GameObject>(row ? row->gameObject() : nullptr);
}

void PopupRaidInvite::onEnable() {
    if (built_) return;
    RaidRoomScene* room = RaidRoomScene::my.get();
    if (!room || !_objGrid || !_objRaidInviteParts) return;
    // Set only after the checks above, so an enabling without a room or without the parts leaves
    // the window unbuilt and the next enabling tries again.
    built_ = true;
    const auto& u = shell::UserData::userInfo;
    const int heroes = u ? static_cast<int>(u->charList.size()) : 0;
    // The lead hero is not counted, because the room's list leaves him out: 5 heroes read
    // "(4/30)".
    panel::setText(transform(), "Raid_Label03/Label", "(" + std::to_string(heroes - 1) + "/30)");
    engine::Transform* grid = _objGrid->transform();
    const auto& list = room->raidInfo();
    for (size_t i = 0; i < list.size(); ++i) {
        // Rows must be direct children of the grid, since RaidInviteParts::hideWindow reaches the
        // window by climbing exactly three parents.
        engine::GameObject* copy = world().instantiate(*_objRaidInviteParts, grid);
        copy->setActive(true);
        if (auto* row = copy->getComponent<RaidInviteParts>()) row->setInfo(list[i]);
        engine::Transform* t = copy->transform();
        t->setLocalPosition({});
        t->setLocalRotation({});
        t->setLocalScale({1, 1, 1});
        copy->setName(_objRaidInviteParts->name() + std::to_string(i));
    }
    // Has to follow the loop, which puts each row at the local origin; the layout then spreads
    // them out.
    if (auto* layout = _objGrid->getComponent<engine::ui::Grid>()) layout->reposition();
    engine::Transform* view = grid->parent();
    auto* scroll = view ? view->gameObject()->getComponent<engine::ui::ScrollView>() : nullptr;
    if (scroll) {
        scroll->resetPosition();
        // A list of kScrollBeyond rows or fewer is held still.
        scroll->setEnabled(list.size() > static_cast<size_t>(kScrollBeyond));
    }
}

void PopupRaidInvite::closeBtn() { gameObject()->setActive(false); }

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::PopupRaidInvite)
