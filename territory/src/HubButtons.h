#pragma once
// The hub menu's buttons, one table by the touched object's name: the scene loads (most return
// the home units to their pool first), the hero room, the panels with their badges, the options,
// the shop, the coupon box, the chat pair and the "not ready" dialogs; and the deck mode.
namespace engine {
class GameObject;
}

namespace territory {

class MainUI;

class HubButtons {
public:
    // A name not in the table does nothing.
    static void touch(MainUI& hub, engine::GameObject* go);
    // One copy of the template "Cupon_Popup" under the hub, named so, scale 1, shown.
    static void couponBox(MainUI& hub);
    static void deckMode(MainUI& hub);

private:
    static constexpr const char* kWorldMap = "World Map_Re";

    static void returnHomeUnits();
    // False (logged) when the content has no scene of that name.
    static bool sceneThere(const char* name);
    // Nothing changes, the home units included, when the scene is not there.
    static void loadScene(const char* name, bool returnUnits);
    static void worldMap();
    static void heroRoom(MainUI& hub);
    static void showPanel(const char* path, engine::GameObject* badgeHolder);
    static void openOptions();
    static void chatOpen(engine::GameObject* button);
    static void chatClose(engine::GameObject* button);
};

}  // namespace territory
