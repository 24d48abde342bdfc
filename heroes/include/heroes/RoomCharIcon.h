#pragma once
// A hero icon of the hero room, "RoomCharIcon<n>" for the n-th hero (1-based). The message
// "touch" selects its hero in the room.
#include "engine/Component.h"

namespace heroes {

class RoomCharIcon : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RoomCharIcon>& t);

    void touch();
    // The hero's position in the hero list, from the icon's name; -1 (logged) when the name
    // carries no number from 1 on.
    int heroIndex() const;
};

}  // namespace heroes
