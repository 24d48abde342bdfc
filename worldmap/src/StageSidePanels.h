#pragma once
// The stage panel's side panels: the tabs' switch and the panel beside each tab's selection
// (story: enemies, star times, the medal; tribute: its rewards; mission: its text and rewards).
#include <string>

namespace engine {
class GameObject;
}

namespace worldmap {

class StageSelect;

class StageSidePanels {
public:
    explicit StageSidePanels(StageSelect& panel);

    // Tab "Story" or "Mission" on: its sprites and side panel; false (logged) for any other.
    bool applyTab(engine::GameObject* tab);
    // Each given an index as text (stage, tribute, mission).
    void story(const std::string& stage);
    void tribute(const std::string& tribute);
    void mission(const std::string& mission);

private:
    void storyEnemies(int row);
    void storyTimes(int row, const std::string& stage);
    void storyMedal(const std::string& stage);

    StageSelect& panel_;
};

}  // namespace worldmap
