/*
 * Passes a click on its object to the CharRoomTutorialControll instance, which receives the
 * object's name.
 */
#include "tutorials/CharRoomTutorialRelay.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "tutorials/CharRoomTutorialControll.h"

namespace tutorials {

void CharRoomTutorialRelay::describe(engine::TypeInfo<CharRoomTutorialRelay>& t) {
    t.base<engine::Behaviour>();
    t.method("OnClick", &CharRoomTutorialRelay::OnClick);
}

void CharRoomTutorialRelay::OnClick() {
    // The flag and the instance are separate statics, so both are tested before the call.
    if (!CharRoomTutorialControll::isCharRoomTutorial || !CharRoomTutorialControll::my) return;
    CharRoomTutorialControll::my->buttonTouch(gameObject()->name());
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::CharRoomTutorialRelay)
