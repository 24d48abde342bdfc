#pragma once
// The deck icon on a build marker and on a placed tower's move and delete icons: forwards their
// touches to the deck screen. The marker opens the tower popup for its tile (editor mode Normal
// only) and goes.
#include "engine/Component.h"

namespace territory {

class DefenceDeckMap;
class DefenceDeckUI;

class DefenceIcon : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DefenceIcon>& t);
    void onEnable() override;

    void PopupButtonTouch(engine::GameObject* go = nullptr);
    void MoveButtonTouch(engine::GameObject* go);
    void DeleteButtonTouch(engine::GameObject* go);

    engine::Ref<DefenceDeckMap> deck;
    engine::Ref<DefenceDeckUI> deckUI;
};

}  // namespace territory
