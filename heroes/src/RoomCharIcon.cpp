/*
 * Links an icon to its hero purely by the icon's name: a touch parses the number and hands the
 * index to the room.
 */
#include "heroes/RoomCharIcon.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "heroes/CharRoomUI.h"

#include <string>

namespace heroes {

void RoomCharIcon::describe(engine::TypeInfo<RoomCharIcon>& t) {
    t.base<engine::Behaviour>();
    t.method("touch", &RoomCharIcon::touch);
}

int RoomCharIcon::heroIndex() const {
    const std::string& name = gameObject()->name();
    const std::string_view prefix = CharRoomUI::kIconPrefix;
    const bool named = engine::text::startsWith(name, prefix);
    // "RoomCharIcon3" yields 3 and so index 2; a name without the prefix counts as 0 and is
    // refused below.
    const int number = named ? engine::text::toInt(std::string_view(name).substr(prefix.size())) : 0;
    if (number < 1) {
        ELOG_ERROR("content error: the hero icon \"{}\" names no hero", name);
        return -1;
    }
    return number - 1;
}

void RoomCharIcon::touch() {
    const int index = heroIndex();
    // The bad name has already been logged, so the touch just ends.
    if (index < 0) return;
    if (CharRoomUI* room = CharRoomUI::My()) room->selectHero(index);
}

}  // namespace heroes

ENGINE_DESCRIBED(heroes::RoomCharIcon)
