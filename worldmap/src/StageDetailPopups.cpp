/*
 * Turns a touch on a side icon of the stage panel into a detail popup. The icon's sprite tells
 * whether it stands for anything, the last letter of its name picks one of three data indexes, and
 * the parsed index builds the monster or item that the popup receives.
 */
#include "StageDetailPopups.h"

#include "StageRecords.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Sprite.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"

#include <memory>

namespace worldmap {

int StageDetailPopups::iconSlot(const std::string& name, const char* prefix) {
    const std::string rest = panel::afterPrefix(name, prefix);
    // Exactly one letter may be left: "B" gives 1, while "D" or "AB" gives -1, so a result of 0 or
    // more fits the three-element arrays.
    if (rest.size() != 1 || rest[0] < 'A' || rest[0] > 'C') return -1;
    return rest[0] - 'A';
}

void StageDetailPopups::enemy(engine::GameObject* icon, const std::array<std::string, 3>& monIndex) {
    auto* sprite = icon ? icon->getComponent<engine::ui::Sprite>() : nullptr;
    if (!sprite || sprite->spriteName() == panel::kEmptyIcon || sprite->spriteName() == panel::kNoEnemyIcon) return;
    const int slot = iconSlot(icon->name(), "Mon_");
    // A slot of -1 must not index the array, so it becomes "no number" and shares the error path
    // with unreadable text.
    const auto index = slot < 0 ? std::nullopt : engine::text::parseInt(monIndex[static_cast<size_t>(slot)]);
    if (!index) {
        ELOG_ERROR("stage panel: enemy icon \"{}\" names no enemy", icon->name());
        return;
    }
    shell::PublicPopup::enumyMonPublicPopupOpen(std::make_shared<shell::Monster>(*index, 0.0f, 0));
}

void StageDetailPopups::reward(engine::GameObject* icon, const std::array<std::string, 3>& rewordIndex) {
    auto* sprite = icon ? icon->getComponent<engine::ui::Sprite>() : nullptr;
    if (!sprite || sprite->spriteName() == panel::kEmptyIcon) return;
    const int slot = iconSlot(icon->name(), "Item_");
    // Kept as text because the follower test below looks at the leading digits, not at the value.
    const std::string index = slot < 0 ? std::string() : rewordIndex[static_cast<size_t>(slot)];
    const auto number = engine::text::parseInt(index);
    if (!number) {
        ELOG_ERROR("stage panel: reward icon \"{}\" names no reward", icon->name());
        return;
    }
    // An index such as "99050012" opens the monster popup, any other number the item popup.
    if (engine::text::startsWith(index, "9905"))
        shell::PublicPopup::monPublicPopupOpen(std::make_shared<shell::Monster>(*number, 0.0f, 0));
    else shell::PublicPopup::itemPublicPopupOpen(std::make_shared<shell::Item>(*number, 0.0f, 0));
}

}  // namespace worldmap
