#pragma once
// The receiver of the result panels' clip events: clips carry timing and events only, so the
// demo's clips show and hide the panels' parts (stars, boxes, the hero view) through these two
// events, each naming its object by the event's object path.
#include "engine/Component.h"

namespace battle_hud {

class ResultClipEvents : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ResultClipEvents>& t);
    void show(engine::GameObject* part);
    void hide(engine::GameObject* part);
};

}  // namespace battle_hud
