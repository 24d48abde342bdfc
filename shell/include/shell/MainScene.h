#pragma once
// The home scene's controller. So far: when it starts it closes the shared windows through the
// window hub and turns on the sprites' atlas switching on a name change (for good); it holds the
// flag that reserves the review panel for its next entry: enabled with the flag set, it shows
// the panel (once the shared windows are closed, with the dialog root shown), clears the flag and
// stores the time of the showing with the local server.
#include "engine/Component.h"

namespace shell {

class MainScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<MainScene>& t);
    // Set when the review panel is to be shown at the next entry of the home scene.
    static bool m_bIsReservdReviewPopup;

    void onEnable() override;
    void start() override;
    // The hub's options button: the main options popup on "GameScene/UI Root/Option".
    void optionOpen(engine::GameObject* go);

private:
    void showReview();
    bool reviewDue_ = false;
};

}  // namespace shell
