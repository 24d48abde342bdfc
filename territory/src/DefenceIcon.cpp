/*
 * Handles the touches on a defence icon that sits on a tile of the territory map. Enabling the
 * icon looks up the deck map and its UI and keeps both as refs, which the touch methods test
 * before use. The popup touch clears the tile's state, opens the tower popup for that tile and
 * destroys the icon, while move and delete are passed on to the deck UI.
 */
#include "territory/DefenceIcon.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/Tower_Popup.h"

namespace territory {

void DefenceIcon::describe(engine::TypeInfo<DefenceIcon>& t) {
    t.base<engine::Behaviour>();
    t.method("PopupButtonTouch", &DefenceIcon::PopupButtonTouch);
    t.method("MoveButtonTouch", &DefenceIcon::MoveButtonTouch);
    t.method("DeleteButtonTouch", &DefenceIcon::DeleteButtonTouch);
}

void DefenceIcon::onEnable() {
    engine::GameObject* map = engine::GameObject::findWithTag("Territory");
    deck = engine::Ref<DefenceDeckMap>(map ? map->getComponent<DefenceDeckMap>() : nullptr);
    deckUI = engine::Ref<DefenceDeckUI>(DefenceDeckUI::find());
}

void DefenceIcon::PopupButtonTouch(engine::GameObject*) {
    if (!deck || !deckUI || deck->SceneMode() != DefenceDeckMap::_SceneMode::Normal) return;
    // The last tile the deck recorded wins over the icon's own parent. The parent must be read
    // here, before the icon is detached below.
    engine::Transform* tile = deck->LastOverdTile() ? deck->LastOverdTile() : transform()->parent();
    // Tile names count from 1 and tile states from 0: a tile named "7" clears state 6. A name
    // without a number gives 0 and clears nothing.
    const int n = tile ? engine::text::toInt(tile->gameObject()->name(), 0) : 0;
    if (n >= 1) deck->setTileState(n - 1, DefenceDeckMap::TileState::None);
    if (engine::Transform* popup = deckUI->transform()->find("Tower_Popup")) {
        popup->gameObject()->setActive(true);
        if (auto* p = popup->gameObject()->getComponent<Tower_Popup>()) p->setSeletctedTile(tile);
    }
    transform()->setParent(nullptr);
    world().destroy(gameObject());
    deck->lastOverdTile = {};
}

void DefenceIcon::MoveButtonTouch(engine::GameObject* go) {
    if (deckUI) deckUI->MoveButtonTouch(go);
}

void DefenceIcon::DeleteButtonTouch(engine::GameObject* go) {
    if (deckUI) deckUI->RemoveButtonTouch(go);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::DefenceIcon)
