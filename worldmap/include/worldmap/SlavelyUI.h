#pragma once
// The back-button panel "UI Root/VelUI/SlavelyUI" of "GameScene" (a shared window), shown by the
// bar scene's starter: its "BackButton" saves and goes home through the black loading screen.
#include "shell/UIBase.h"

namespace engine {
class GameObject;
}

namespace worldmap {

class SlavelyUI : public shell::UIBase {
public:
    static void describe(engine::TypeInfo<SlavelyUI>& t);

    // Acts only on "BackButton": the save hook, the home territory scene, the panel hidden.
    void BackButtonTouch(engine::GameObject* go);
};

}  // namespace worldmap
