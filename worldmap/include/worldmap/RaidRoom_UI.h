#pragma once
// The raid room's interface "UI Root/RaidRoom_UI": per party slot its hero icon with the empty
// text, the nickname and the two skill icons.
#include "engine/Component.h"

#include <string>

namespace worldmap {

class RaidRoom_UI : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<RaidRoom_UI>& t);

    static RaidRoom_UI* My();
    void setIcon(int slot, const std::string& nickname);
    void unsetIcon(int slot);
};

}  // namespace worldmap
