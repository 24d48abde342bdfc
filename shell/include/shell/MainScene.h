#pragma once
// The home scene. So far it holds only the flag that reserves the review panel for its next entry.
#include "engine/Component.h"

namespace shell {

class MainScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<MainScene>& t);
    // Set when the review panel is to be shown at the next entry of the home scene.
    static bool m_bIsReservdReviewPopup;
};

}  // namespace shell
