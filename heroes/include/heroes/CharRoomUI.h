#pragma once
// The hero room "UI Root/CharRoomUI" of "GameScene". Shown (by the hub), it keeps one icon
// "RoomCharIcon<n>" per hero of the player (copies of the authored "RoomCharIcon1", the ones
// beyond the heroes hidden) and opens the hero window "Lodge" on its followers tab with the first
// hero. Selecting a hero redraws the window (`shell::Lodge::selectCharIcon`), stands that hero's
// home unit still ("runStop") and lets the one selected before walk again ("reRun"). The back
// button closes the room, lets the selected hero walk again and shows the hub "UI Root/MainUI".
#include "shell/UIBase.h"

namespace engine {
class GameObject;
}

namespace heroes {

class CharRoomUI : public shell::UIBase {
public:
    static constexpr const char* kPath = "UI Root/CharRoomUI";
    static constexpr const char* kHub = "UI Root/MainUI";
    static constexpr const char* kIconPrefix = "RoomCharIcon";
    static constexpr const char* kWindow = "Lodge";
    static constexpr const char* kOpeningTab = "Lodge/ON_Button_D";

    static void describe(engine::TypeInfo<CharRoomUI>& t);
    // The room, found on first use and kept; none (logged) when the content lacks it.
    static CharRoomUI* My();
    static engine::Ref<CharRoomUI> my;

    void onEnable() override;
    // Selects the hero at that position of the hero list; a position outside it is logged and
    // changes nothing.
    void selectHero(int index);
    // An icon's button: sends "touch" to the icon it belongs to.
    void iconTouch(engine::GameObject* button);
    // "MenuButton/BackButton" of the window.
    void BackButton(engine::GameObject* button);
    // The home map's unit of the hero at that position of the hero list (the deck place it stands
    // for holds the hero's number); none when the hero is not on the home map.
    static engine::GameObject* homeUnit(int index);

    // The horizontal distance between two icons.
    float iconSpacing = 150;
    // The hero whose unit stands still, -1 for none.
    int selectedHero = -1;

private:
    void layoutIcons(int heroes);
    engine::GameObject* icon(int number) const;
};

}  // namespace heroes
