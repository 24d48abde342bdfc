/*
 * Fills and clears the character slots of the raid room panel. Setting a slot takes the room's
 * character number for it, looks that number up in the player's character list, and paints the
 * portrait, two skill icons and the nickname below this object. Clearing a slot restores the empty
 * look of the same widgets, so setIcon and unsetIcon must keep covering the same set of parts.
 */
#include "worldmap/RaidRoom_UI.h"

#include "PanelWidgets.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "shell/Char.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/RaidRoomScene.h"

namespace worldmap {

namespace {
constexpr const char* kDefaultSkill = "SkillIcon_Default";

std::string iconPath(int slot) { return "CharInfoIcon1100/CharIcon" + std::to_string(slot + 1); }
// Slots count from 0 but the icons from 1, two per slot: slot 1 with i 0 gives 2 * 1 + 0 + 1, so
// "SkillIcon3".
std::string skillPath(int slot, int i) { return "SkillInfoIcon1300/SkillIcon" + std::to_string(2 * slot + i + 1) + "/Skill"; }
}  // namespace

void RaidRoom_UI::describe(engine::TypeInfo<RaidRoom_UI>& t) {
    t.base<engine::Behaviour>();
}

RaidRoom_UI* RaidRoom_UI::My() {
    RaidRoomScene* room = RaidRoomScene::my.get();
    engine::Transform* t = room ? room->transform()->find("UI Root/RaidRoom_UI") : nullptr;
    return t ? t->gameObject()->getComponent<RaidRoom_UI>() : nullptr;
}

void RaidRoom_UI::setIcon(int slot, const std::string& nickname) {
    RaidRoomScene* room = RaidRoomScene::my.get();
    const auto& u = shell::UserData::userInfo;
    // The slot is checked before it indexes CharIdx(), and the list index before it indexes
    // charList; failing either leaves the slot's widgets as they were.
    if (!room || !u || slot < 0 || slot >= RaidRoomScene::kSlots) return;
    const int listIdx = room->CharIdx()[static_cast<size_t>(slot)];
    if (listIdx < 0 || listIdx >= static_cast<int>(u->charList.size())) return;
    const shell::Char& hero = u->charList[static_cast<size_t>(listIdx)];
    engine::Transform* icon = transform()->find(iconPath(slot));
    panel::setShown(icon, "Icon/Raid_Label01", false);
    panel::setShown(icon, "Icon/Char", true);
    // The sprite name wraps the character index: 12 becomes "170901201".
    panel::showSprite(icon, "Icon/Char", "17090" + std::to_string(hero.charIndex) + "01");
    for (int i = 0; i < 2; ++i) {
        const int skill = hero.skillSet[static_cast<size_t>(i)];
        const std::string& name = panel::cellFind("activeskill", "idataindex", std::to_string(skill), "iiconindex");
        // Skill -1 or a skill without an icon in the sheet shows the default icon.
        panel::showSprite(transform(), skillPath(slot, i), skill == -1 || name.empty() ? std::string(kDefaultSkill) : name);
    }
    panel::setShown(icon, "ID_Label", true);
    panel::setText(icon, "ID_Label", nickname);
}

void RaidRoom_UI::unsetIcon(int slot) {
    engine::Transform* icon = transform()->find(iconPath(slot));
    panel::setShown(icon, "Icon/Raid_Label01", true);
    panel::setShown(icon, "Icon/Char", false);
    for (int i = 0; i < 2; ++i) panel::showSprite(transform(), skillPath(slot, i), kDefaultSkill);
    panel::setShown(icon, "ID_Label", false);
}

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::RaidRoom_UI)
