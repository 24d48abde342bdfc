#pragma once
// The world-map HUD "UI Root/StageSelectMapUI" of "GameScene" (a shared window): its two arrows
// page the map's camera between the realms, "Button_Town" leads home and "resorceCharge" opens the
// shop. It keeps the realm shown, which the launch, the panel, the battle, the result screen and
// the local server read, and the realm to show the next time it is shown (a return from a battle).
#include "shell/UIBase.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shell {

class StageSelectMapUI : public UIBase {
public:
    static void describe(engine::TypeInfo<StageSelectMapUI>& t);

    static constexpr const char* kPath = "UI Root/StageSelectMapUI";
    // The map's camera, from the map scene's roots.
    static constexpr const char* kCameraPath = "WorldMap Root/Main Camera";
    // One realm page along the camera's local x, and the slide between two pages.
    static constexpr float kPageWidth = 20.5f;
    static constexpr double kPageSeconds = 1.3;
    static constexpr int kLastRealm = 2;

    // The 0-based position of the realm the world map shows (0 to 2).
    static int CurSelectMorvneIndex;
    // The realm to show the next time the HUD is shown; -1 for none (the first realm, the camera
    // where it is). Showing the HUD uses it up.
    static int tempSelectMorvaneIndex;

    // Restores the realm and sets the arrows.
    void onEnable() override;

    void leftMove();
    void rightMove();
    // "right" shown only below the last realm, "left" only above the first.
    void lfSet();
    // "Button_Town": the home territory scene through the loading-tip screen; "resorceCharge": the
    // shop; any other button is only logged.
    void iconTouch(engine::GameObject* go);

    // The map's camera; none outside the map scene.
    static engine::Transform* mapCamera();

private:
    void page(int step);
    void showArrow(const char* name, bool shown);
};

}  // namespace shell
