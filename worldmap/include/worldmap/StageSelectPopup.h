#pragma once
// The stage popup: a second launcher for one story or mission stage, with party editing. Shown,
// it lists the stage's name, enemies and rewards, a row of every hero with its action-point state
// and the battle formation as a column of cells; touching a hero selects it, touching a cell
// places the selected hero there (at most five fight) and saves the formation at once. Its start
// button runs the launch's entry checks and starts the stage.
//
// The popup keeps its own record of its last start (`TempMapForm`, `stageSetupSheetName`,
// `stageIndexKeyName`, `isGetHeroStage`; the raid room writes `TempMapForm` too), and it also
// writes the launch data of `StageSelect`, which the battle, the result posting and the result
// screen read.
#include "engine/Component.h"

#include <map>
#include <string>

namespace shell {
class Char;
}

namespace worldmap {

class StageSelectPopup : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<StageSelectPopup>& t);

    static constexpr const char* kHeroRow = "Sprite/IconA/TopIconParent";
    // The scale of a hero row icon.
    static constexpr float kIconScale = 0.6f;
    // The face sprite size of an enemy slot.
    static constexpr int kEnemyWidth = 112;
    static constexpr int kEnemyHeight = 106;

    // The form of the popup's last start request.
    static std::map<std::string, std::string>& TempMapForm();
    // "morvanestagesetup" (the stage panel's Story tab) or "missionstagesetup", and its key column.
    static std::string stageSetupSheetName;
    static std::string stageIndexKeyName;
    static bool isGetHeroStage;

    // Prepares the popup for a stage (Story tab) or mission index: the HUD's round list and kind
    // as a story preparation builds them; then shows it.
    void open(const std::string& index);
    // The start button: the entry checks, the start request and the scene change.
    bool stageStart();
    // Redraws the hero row and the formation column.
    void topIconSet();
    void leftIconSet();
    // Hero row touch: selects a hero with an action point, else asks about a potion.
    void topTouch(engine::GameObject* go);
    // Formation cell touch: places the selected hero there.
    void iconBTouch(engine::GameObject* go);
    // Logs the name of anything touched but "filter".
    void buttonTouch(engine::GameObject* go);
    void close();
    // "IconEl_" + (element code + 1).
    static std::string getElementSpriteName(int type, bool isMark);

    // The reward numbers, written as plain integers.
    void Coin(int value);
    void Honor(int value);
    void Stat(int value);
    void Skill(int value);

    void onEnable() override;
    void onDisable() override;

    std::string stageName;
    std::string missionName;
    // Position in the hero list of the selected hero; 0 when the popup is shown.
    int curSelectIconIndex = 0;

private:
    void shown();
    void enemiesSet(int row);
    void rewardsSet(int row);
    void heroIcon(int i, const shell::Char& hero);
    void number(const char* path, int value);
    engine::Transform* at(const std::string& path) const;
};

}  // namespace worldmap
