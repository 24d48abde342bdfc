#pragma once
// The stage panel's list "Stage_Scroll/Scroll View": the story entries of the panel's territory
// or the tribute entries, the selection and the scrolling (worldmap/README.md, the stage panel).
#include <string>

namespace engine {
class GameObject;
class Transform;
}
namespace shell {
class Dominion;
}

namespace worldmap {

class StageSelect;

class StageList {
public:
    explicit StageList(StageSelect& panel);

    // Drops the old entries and builds the list of the panel's tab; the number of entries.
    int rebuild();
    // The entry becomes the selection (its sprite, the panel's selected name, the start button).
    void select(engine::GameObject* entry);
    // Scrolls the list by `rows` rows (world units up); nothing without a scroll view or for 0.
    void scrollRows(double rows);
    engine::Transform* entries() const;
    static engine::Transform* entriesOf(const StageSelect& panel);

private:
    void storyList();
    engine::Transform* newEntry(const char* tpl, const std::string& name, int n);
    void storyEntry(int n, int stage, int sel, int min, int max, const shell::Dominion* dominion);
    void tributeList();
    void listShown();

    StageSelect& panel_;
    int count_ = 0;
};

}  // namespace worldmap
