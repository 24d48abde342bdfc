#include "heroes/RoomCharIcon.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "heroes/CharRoomUI.h"

#include <charconv>
#include <string>

namespace heroes {

void RoomCharIcon::describe(engine::TypeInfo<RoomCharIcon>& t) {
    t.base<engine::Behaviour>();
    t.method("touch", &RoomCharIcon::touch);
}

int RoomCharIcon::heroIndex() const {
    const std::string& name = gameObject()->name();
    const std::string prefix = CharRoomUI::kIconPrefix;
    int number = 0;
    const char* end = name.data() + name.size();
    const bool named = name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
    const auto [at, err] = named ? std::from_chars(name.data() + prefix.size(), end, number)
                                 : std::from_chars_result{end, std::errc::invalid_argument};
    if (err != std::errc() || at != end || number < 1) {
        ELOG_ERROR("content error: the hero icon \"{}\" names no hero", name);
        return -1;
    }
    return number - 1;
}

void RoomCharIcon::touch() {
    const int index = heroIndex();
    if (index < 0) return;
    if (CharRoomUI* room = CharRoomUI::My()) room->selectHero(index);
}

}  // namespace heroes

ENGINE_DESCRIBED(heroes::RoomCharIcon)
