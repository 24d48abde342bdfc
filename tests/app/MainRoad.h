#pragma once
// The main road's input script, step by step, for the binary tests that play it: each part goes
// on from where the one before ends, so a test of a later part plays the earlier ones first.

#include <string>

namespace tests::mainroad {

// A new player, from the login panel through the prologue, the nickname, the terms and the
// questionnaire (the last answer given; the opening movie and the tutorial battle follow, whose
// script is `tests::tutorialBattleScript()`).
inline constexpr const char* kFirstRun = R"(# a new player, from the login panel to the opening movie and the tutorial battle
wait 420
tap LoginScene/UI Root/Login/C_Login/GameServicesButton
wait 120
# the prologue: two touches bring the last line, then it rises and the entry shows
tap LoginScene/UI Root/Intro/TouchCollider
wait 10
tap LoginScene/UI Root/Intro/TouchCollider
wait 420
tap LoginScene/UI Root/NickName/NickInput
wait 2
type 미 라
wait 2
tap LoginScene/UI Root/NickName/NickButton
wait 60
# the terms close at once; the questionnaire: two talk lines, then three answer groups
tap Question Scene/UI Root/Question/QuestionArea
wait 150
tap Question Scene/UI Root/Question/questionA
wait 150
tap Question Scene/UI Root/Question/QuestionArea
wait 150
tap Question Scene/UI Root/Question/questionC
wait 150
tap Question Scene/UI Root/Question/QuestionArea
wait 150
tap Question Scene/UI Root/Question/questionB
# the opening movie ends at once; the tutorial battle follows
)";

// The hero-window lessons of the first-play chain, step by step from its scene; each part ends
// where a stage run starts from the hub.
inline constexpr const char* kFollowers = R"(# the first-play chain: the followers lesson
waitscene 11010002 60
wait 90
screenshot chain-151000-row0.png
tap 568,250
wait 40
screenshot chain-151000-row1.png
tap 568,250
wait 90
screenshot chain-151000-hub.png
tap GameScene/UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonE/ButtonE
wait 100
screenshot chain-151000-row2.png
tap 568,250
wait 40
screenshot chain-151000-row3.png
tap 568,250
wait 40
screenshot chain-151000-row4.png
tap 568,250
wait 40
screenshot chain-151000-pick.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/4_Follwer/Scroll FllowerParent/FllowerRow1/None_Fllower1
wait 20
screenshot chain-151000-slot.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/BottomSlot/Type3/Fllower_0
# 151500: back home, the world map and the first stage with its opening cut-scene
wait 40
screenshot chain-151500-row5.png
tap 568,250
wait 40
screenshot chain-151500-row6.png
tap GameScene/UI Root/CharRoomUI/Lodge/MenuButton/BackButton
wait 90
screenshot chain-151500-conquest.png
)";
inline constexpr const char* kInventory = R"(# 152000: the inventory
wait 90
screenshot chain-152000-row0.png
tap 568,250
wait 10
tap GameScene/UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonE/ButtonE
wait 130
screenshot chain-152000-tab.png
tap GameScene/UI Root/CharRoomUI/Lodge/ON_Button_A
wait 40
screenshot chain-152000-row1.png
tap 568,250
wait 40
screenshot chain-152000-row2.png
tap 568,250
wait 40
screenshot chain-152000-row3.png
tap 568,250
wait 40
screenshot chain-152000-pick.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/1_Inventory/Scroll ItemParent/itemRow1/None_Fllower1
wait 20
screenshot chain-152000-slot.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/1_Inventory/ItemSlot2
# 152500: the back button first, then row 4 and stage 111002
wait 20
screenshot chain-152500-back.png
tap GameScene/UI Root/CharRoomUI/Lodge/MenuButton/BackButton
wait 40
screenshot chain-152500-row4.png
tap 568,250
wait 30
)";
inline constexpr const char* kSkills = R"(# 153000 to 153600: the skills and the status
wait 60
screenshot chain-153000-hub.png
tap GameScene/UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonE/ButtonE
wait 40
screenshot chain-153000-row0.png
tap 568,250
wait 90
screenshot chain-153000-tab.png
tap GameScene/UI Root/CharRoomUI/Lodge/ON_Button_C
wait 40
screenshot chain-153000-row1.png
tap 568,250
wait 40
screenshot chain-153000-row2.png
tap 568,250
wait 20
screenshot chain-153000-entry.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/3_Skill/skillItemParent/0/1
wait 20
screenshot chain-153000-learn.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/3_Skill/skillGet
wait 20
screenshot chain-153300-entry.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/3_Skill/skillItemParent/0/1
wait 20
screenshot chain-153300-slot.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/3_Skill/Skill0
wait 40
screenshot chain-153600-row3.png
tap 568,250
wait 90
screenshot chain-153600-tab.png
tap GameScene/UI Root/CharRoomUI/Lodge/ON_Button_B
wait 20
screenshot chain-153600-int.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/2_Status/int+
wait 20
screenshot chain-153600-save.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/2_Status/saveButton
# 153900: row 4, then stage 111003
wait 40
screenshot chain-153900-row4.png
tap 568,250
wait 20
screenshot chain-153900-back.png
tap GameScene/UI Root/CharRoomUI/Lodge/MenuButton/BackButton
wait 30
)";
inline constexpr const char* kFormation = R"(# 154000 and 154300: the formation, the third hero on cell 8
wait 60
screenshot chain-154000-hub.png
tap GameScene/UI Root/MainUI/Sprite/Bottom_Ui/Bottom/ButtonE/ButtonE
wait 40
screenshot chain-154000-row0.png
tap 568,250
wait 40
screenshot chain-154000-row1.png
tap 568,250
wait 90
screenshot chain-154000-tab.png
tap GameScene/UI Root/CharRoomUI/Lodge/ON_Button_E
wait 40
screenshot chain-154000-row2.png
tap 568,250
wait 40
screenshot chain-154000-info.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/5_BPosition/Info
wait 20
screenshot chain-154000-strengthen.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/5_BPosition/Strengthen
wait 20
screenshot chain-154000-dialog.png
tap GameScene/UI Root/PopUpUI/TextPopup21000/TextPopupButton1
wait 30
screenshot chain-154300-icon.png
tap GameScene/UI Root/CharRoomUI/RoomCharIcon3/TempTutorialButton1543002
wait 20
screenshot chain-154300-cell.png
tap GameScene/UI Root/CharRoomUI/Lodge/Lodge_Menu/5_BPosition/Icon8/back8
# 154600: rows 4 and 5, stage 111004, and the chain's end
wait 40
screenshot chain-154600-row4.png
tap 568,250
wait 40
screenshot chain-154600-row5.png
tap 568,250
wait 20
screenshot chain-154600-back.png
tap GameScene/UI Root/CharRoomUI/Lodge/MenuButton/BackButton
wait 30
)";

// One stage run from the hub: the world map, region 1, the stage's list entry when `entry` (else the
// list's own choice), the start, the opening cut-scene skipped when `opening`, and the victory left
// by its touches (the hero view, the first reward box, home).
inline std::string stageRun(const std::string& stage, const std::string& shots, bool entry, bool opening) {
    std::string s = "tap GameScene/UI Root/MainUI/Sprite/ConQuest\nwaitscene World Map_Re 30\nwait 60\nscreenshot " + shots +
                    "-map.png\ntap WorldMap Root/OM_WM_ALL/WM_001/Collider/1\n"
                    "waitfor GameScene/UI Root/StageSelectMapUI/StageSelect/ButtonStart 30\nwait 30\n";
    if (entry)
        s += "screenshot " + shots + "-list.png\ntap GameScene/UI Root/StageSelectMapUI/StageSelect/Stage_Scroll/Scroll View/Button_Story" +
             stage + "\nwait 30\n";
    s += "screenshot " + shots + "-start.png\ntap GameScene/UI Root/StageSelectMapUI/StageSelect/ButtonStart\n";
    if (opening) s += "waitfor D_88020004/UI Root/Skip 60\nwait 60\ntap D_88020004/UI Root/Skip\n";
    const std::string result = "GameScene/UI Root/BattleUI/BattleResult5100/Victory";
    s += "waitscene Round1110011 60\nwaitfor " + result + " 240\nwait 420\nscreenshot " + shots + "-victory.png\nwait 30\n"
         "tap 300,600\nwait 100\ntap " + result + "/Box/Box1\nwait 150\nscreenshot " + shots + "-box.png\ntap 300,600\n"
         "waitscene 11010002 60\n";
    return s;
}

// The first-play chain on from its scene: every lesson of the hero window and the first four story
// stages (the opening cut-scene of the first skipped), until the last return home; a screenshot per
// step.
inline std::string firstPlayScript() {
    return kFollowers + stageRun("111001", "chain-151500", false, true) + kInventory + stageRun("111002", "chain-152500", true, false) +
           kSkills + stageRun("111003", "chain-153900", true, false) + kFormation + stageRun("111004", "chain-154600", true, false);
}


}  // namespace tests::mainroad
