/*
 * Drives one row of the raid invite window: it shows a hero's picture and name, and offers either
 * the invite or the cancel button depending on whether the raid room has that hero seated. Both
 * buttons close the window and then change the party through RaidRoomScene::my. The row keeps no
 * seating state of its own but asks the room each time it refreshes.
 */
#include "worldmap/RaidInviteParts.h"

#include "PanelWidgets.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/RaidRoomScene.h"

namespace worldmap {

void RaidInviteParts::describe(engine::TypeInfo<RaidInviteParts>& t) {
    t.base<engine::Behaviour>();
    t.method("inviteBtn", &RaidInviteParts::inviteBtn);
    t.method("cancelBtn", &RaidInviteParts::cancelBtn);
    t.method("refreshInfo", &RaidInviteParts::refreshInfo);
}

void RaidInviteParts::setInfo(const RaidInfo& info) {
    _raidInfo = info;
    const auto& u = shell::UserData::userInfo;
    const int hero = info.CharListIdx();
    // The list index is checked before use; outside the list the icon stays as it was. The sprite
    // name is joined from three parts, so a charIndex of 12 gives "170901201".
    if (u && hero >= 0 && hero < static_cast<int>(u->charList.size()))
        panel::showSprite(transform(), "Frame/ChaIcon", "17090" + std::to_string(u->charList[static_cast<size_t>(hero)].charIndex) + "01");
    panel::setText(transform(), "ID", info.Name());
    refreshInfo();
}

void RaidInviteParts::refreshInfo() {
    RaidRoomScene* room = RaidRoomScene::my.get();
    // Without a room, or before setInfo has stored an entry, the hero counts as not seated and the
    // invite button shows.
    const bool seated = room && _raidInfo && room->chkInvite(_raidInfo->CharListIdx());
    panel::setShown(transform(), "Button/CancelButton", seated);
    panel::setShown(transform(), "Button/InviteButton", !seated);
}

// Seats can change while the window is hidden, so the buttons are chosen again at each showing.
void RaidInviteParts::onEnable() { refreshInfo(); }

void RaidInviteParts::hideWindow() {
    // The window is the row's great-grandparent: row, grid, scroll view, window.
    engine::Transform* t = transform();
    for (int up = 0; up < 3 && t; ++up) t = t->parent();
    if (t) t->gameObject()->setActive(false);
}

void RaidInviteParts::inviteBtn() {
    hideWindow();
    // The entry holds no slot number: appearchar puts the hero into the slot that was selected
    // when the window was opened.
    if (RaidRoomScene* room = RaidRoomScene::my.get(); room && _raidInfo) room->appearchar(_raidInfo->CharListIdx(), _raidInfo->Name());
}

void RaidInviteParts::cancelBtn() {
    hideWindow();
    RaidRoomScene* room = RaidRoomScene::my.get();
    if (!room || !_raidInfo) return;
    // The room is asked by slot and the row knows only its hero, so the slots are searched for the
    // hero's list index and the one found is emptied.
    const auto& slots = room->CharIdx();
    for (int s = 0; s < RaidRoomScene::kSlots; ++s)
        if (slots[static_cast<size_t>(s)] == _raidInfo->CharListIdx()) {
            room->disappearCha(s);
            return;
        }
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::RaidInviteParts)
