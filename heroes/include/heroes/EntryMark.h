#pragma once
// A pickable entry of the hero window's item and skill lists: a press shows its mark child (`mark`,
// "Select" by default) and hides the marks of the other entries of its list (the entries below its
// grandparent); a second press lets it go. What a picked entry then does is not built yet.
#include "engine/Component.h"

#include <string>

namespace heroes {

class EntryMark : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<EntryMark>& t);

    void OnClick();

    std::string mark = "Select";
};

}  // namespace heroes
