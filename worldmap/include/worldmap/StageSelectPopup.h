#pragma once
// The stage popup: a second launcher for one story or mission stage, with party editing. Shown,
// it lists the stage's name, enemies and rewards, a row of every hero with its action-point state
// and the battle formation as a column of cells; touching a hero selects it, touching a cell
// places the selected hero there (at most five fight) and saves the formation at once. Its start
// button runs the launch's entry checks and starts the stage.
//
// The popup keeps the sheet and key of the stage it was opened on (`stageSetupSheetName`,
// `stageIndexKeyName`) and a record of its last started launch (`TempMapForm`,
// `isGetHeroStage`); a start fills its own `Launch` and hands it over like the stage panel
// (`StageSelect::handOver`), only when it succeeds.
#include "engine/Component.h"
#include "worldmap/Launch.h"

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

    // The form of the popup's last started launch.
    static std::map<std::string, std::string>& TempMapForm();
    // "morvanestagesetup" (the stage panel's Story tab) or "missionstagesetup", and its key column.
    static std::string stageSetupSheetName;
    static std::string stageIndexKeyName;
    static bool isGetHeroStage;

    // Prepares the popup for a stage (the stage panel on its Story tab) or mission index: the
    // round list and kind as a story preparation builds them (`prepared`); then shows it.
    void open(const std::string& index);
    // The launch `open` prepared: its sheet, key, stage, rounds and kind.
    Launch prepared;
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
