/*
 * Sets the bubble height by speaker, with a separate one for the dragon, and turns the closing
 * fade white. DirEndBehaviour recolours the filter and makes it transparent before the base class
 * ends the scene, so the fade starts from clear; EndDirection sets the colour back to 0.
 */
#include "cutscenes/scenes/D_88020037.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"

namespace cutscenes {

void D_88020037::describe(engine::TypeInfo<D_88020037>& t) { t.base<Direction_2DScene>(); }

void D_88020037::CharBehaviour() {
    _fRevisionBubbleY = GetCharIdx() == kDragon ? kDragonBubble : kBubbleOffset;
    Direction_2DScene::CharBehaviour();
}

// The end fade of the last row fades to white.
bool D_88020037::DirEndBehaviour() {
    setFilterColour(1);
    if (engine::GameObject* filter = underRoot("UI Root/Filter"))
        if (auto* widget = filter->getComponent<engine::ui::Widget>()) widget->setAlpha(0);
    return Direction_2DScene::DirEndBehaviour();
}

void D_88020037::EndDirection() {
    setFilterColour(0);
    Direction_2DScene::EndDirection();
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020037)
