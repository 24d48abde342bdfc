#pragma once
// The gold mine's screen panel "UI Root/VelUI/GoldMineUI": its back button hides the panel and the
// resource bar and goes home.
#include "engine/Component.h"

namespace territory {

class GoldMineUI : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<GoldMineUI>& t);
    virtual void ButtonTouch(engine::GameObject* obj);
    // Hides this panel and the resource bar and loads the home scene.
    void leave();
};

}  // namespace territory
