#pragma once
// The deck editor's hero operations (the facade is `DefenceDeckMap`): the icon bar's touches, a
// standing hero's selection with its move and delete icons, adding a hero from the bar to a free
// slot, moving it (swapping with the hero standing there), taking it off the deck, and the runs
// to the slots and back to wandering.
#include "engine/Object.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}

namespace shell {
class MainScene;
}

namespace territory {

class DefenceDeckMap;

class DeckHeroEditing {
public:
    static void iconTouch(DefenceDeckMap& d, engine::GameObject* icon);
    static void heroTouch(DefenceDeckMap& d, engine::GameObject* hero);
    static void slotTouch(DefenceDeckMap& d, engine::GameObject* marker);
    static void createIcons(DefenceDeckMap& d, engine::Transform* slot);
    static void moveIconTouch(DefenceDeckMap& d, engine::GameObject* sprite);
    static void deleteIconTouch(DefenceDeckMap& d, engine::GameObject* sprite);
    static void runToSlots(DefenceDeckMap& d);
    static void wanderAgain(DefenceDeckMap& d);
    static int heroNumber(engine::GameObject* hero);
    static std::vector<engine::Ref<engine::GameObject>>& heroes(DefenceDeckMap& d);

private:
    static shell::MainScene* scene(DefenceDeckMap& d);
    static void select(DefenceDeckMap& d, engine::GameObject* hero);
    static void add(DefenceDeckMap& d, engine::Transform* marker);
    static void move(DefenceDeckMap& d, engine::Transform* marker);
    static int occupiedSlots(DefenceDeckMap& d);
    // The hero standing on the slot (its child with a `CharDeck`), none when the slot is free.
    static engine::GameObject* standing(engine::Transform* slot, engine::GameObject* besides = nullptr);
};

}  // namespace territory
