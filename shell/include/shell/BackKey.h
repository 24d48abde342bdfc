#pragma once
// What the device's back key does once `UserData` has let a press through: it answers the open
// text dialog by pressing its No or OK button, does nothing while a detail popup is open, and
// otherwise asks whether to quit the game.
#include "shell/CustomDelegate.h"

namespace shell {

class BackKey {
public:
    static constexpr const char* kQuitQuestion = "종료하시겠습니까?";

    // "OnClick" to the shown "TextPopupButton2" (No), else to the shown "TextPopupButton3" (OK);
    // else, with no typed dialog open, the quit question.
    static void answer();
    // The quit question's Yes: asks the platform to quit. Made once and reused.
    static const CustomDelegate& quitCallback();

private:
    static bool pressShown(const char* buttonName);
};

}  // namespace shell
