#pragma once
// A tab button of the hero window, "ON_Button_A" to "ON_Button_E". The message "OnClick" (a
// press, or sent by name) shows its page of the window's "Lodge_Menu" and hides the other four:
// A "1_Inventory", B "2_Status", C "3_Skill", D "4_Follwer", E "5_BPosition". The slot bar
// "BottomSlot" shows with the skills and followers pages only.
#include "engine/Component.h"

#include <array>
#include <string>

namespace heroes {

class LodgeTab : public engine::Behaviour {
public:
    static constexpr std::array<const char*, 5> kPages = {"1_Inventory", "2_Status", "3_Skill", "4_Follwer",
                                                          "5_BPosition"};
    static constexpr const char* kMenu = "Lodge_Menu";
    static constexpr const char* kSlotBar = "BottomSlot";

    static void describe(engine::TypeInfo<LodgeTab>& t);

    void OnClick();
    // The page of the button's name ("ON_Button_" and a letter A to E), -1 for any other name.
    static int pageOf(const std::string& buttonName);
};

}  // namespace heroes
