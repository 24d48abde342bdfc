#pragma once
// The gold mine's screen panel "UI Root/VelUI/GoldMineUI": its back button hides the panel and the
// resource bar and goes home.
#include "engine/Component.h"

namespace territory {

class GoldMineUI : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<GoldMineUI>& t);
    void ButtonTouch(engine::GameObject* obj);
};

}  // namespace territory
