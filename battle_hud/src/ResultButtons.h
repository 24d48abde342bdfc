#pragma once
// The result screen's ways on: the result buttons "UI Root/PopUpUI/ResultButton" (when they may
// show, replay, next stage, home) and the taps that lead home after the boxes. Each way out
// reloads the player state first; a failed reload says "통신 실패" and leaves the screen as it was.
#include "shell/CustomDelegate.h"

#include <string>

namespace engine {
class GameObject;
}

namespace battle_hud {

class BattleResult;

class ResultButtons {
public:
    // "UI Root/PopUpUI/ResultButton" below "GameScene", shown or not.
    static engine::GameObject* resultButtons();
    static bool possible(const std::string& stageName);
    // After a box's popup: the buttons (with tutorial "33000", cut down in a raid), else the hero
    // view's collider on again for the tap home.
    static void afterPopup(const BattleResult& screen);
    static void rePlay(BattleResult& screen);
    static void nextStage();
    static void backHome(BattleResult& screen);
    // The tap after an opened box (clip `opened`): the full tear-down and home through the black screen.
    static void homeAfterBox(BattleResult& screen, std::string opened);
    // The plunder victory's last tap: the tear-down and home through the tip screen.
    static void homeAfterPlunder(BattleResult& screen);

private:
    // Reloads the player state and runs `exit`; a failed reload shows "통신 실패" and runs `failed`.
    static void reload(shell::CustomDelegate exit, shell::CustomDelegate failed);
    static void leaveHome(bool blackScreen);
    static void resetBattle();
    static void reserveReviewAfter(const std::string& stage);
    // Hides the buttons on the way out (left on, they would show again with the next dialog at
    // home); the failure step that shows them again, when they were shown.
    static shell::CustomDelegate hideButtonsUntilFailure();
};

}  // namespace battle_hud
