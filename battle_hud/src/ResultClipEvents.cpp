/*
 * Switches a given object on or off through two methods registered by name, so that they can be
 * called by that name; a null object is ignored.
 */
#include "battle_hud/ResultClipEvents.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"

namespace battle_hud {

void ResultClipEvents::describe(engine::TypeInfo<ResultClipEvents>& t) {
    t.base<engine::Behaviour>();
    t.method("show", &ResultClipEvents::show);
    t.method("hide", &ResultClipEvents::hide);
}

void ResultClipEvents::show(engine::GameObject* part) {
    if (part) part->setActive(true);
}

void ResultClipEvents::hide(engine::GameObject* part) {
    if (part) part->setActive(false);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::ResultClipEvents)
