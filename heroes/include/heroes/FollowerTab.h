#pragma once
// The followers page "4_Follwer" of the hero window. Its grid "Scroll FllowerParent" lists the
// player's followers that follow nobody, five to a row: rows "FllowerRow<r>" (copies of the
// authored "FllowerRow1") of entries "None_Fllower1".."None_Fllower5", each with a "Label" and a
// "Select" mark shown while that entry is picked. The five slots "Fllower_0".."Fllower_4" of the
// slot bar ("Lodge_Menu/BottomSlot/Type3") show the selected hero's followers. Touching an entry
// picks it (again: lets it go); touching a slot with a follower picked puts it there (the one the
// slot held is taken off first), touching a slot without one takes its follower off. Both go
// through the player state's follower equip; a follower put on the lead hero joins the home map,
// any taken off leaves it.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}

namespace heroes {

class FollowerTab : public engine::Behaviour {
public:
    static constexpr const char* kGrid = "Scroll FllowerParent";
    static constexpr const char* kRowPrefix = "FllowerRow";
    static constexpr const char* kEntryPrefix = "None_Fllower";
    static constexpr const char* kSlots = "BottomSlot/Type3";
    static constexpr const char* kSlotPrefix = "Fllower_";
    static constexpr int kPerRow = 5;
    static constexpr int kSlotCount = 5;

    static void describe(engine::TypeInfo<FollowerTab>& t);

    void onEnable() override;
    // Redraws the grid, the picks and the slots of the selected hero.
    void refresh();
    void entryTouch(engine::GameObject* entry);
    void slotTouch(engine::GameObject* slot);

    // The inventory slots (of `UserInfo::hasMonster`) the grid lists, in order.
    std::vector<int> listed;
    // The vertical distance between two rows of the grid.
    float rowSpacing = 110;
    // The picked follower's inventory slot, -1 for none.
    int picked = -1;

private:
    engine::Transform* row(int number);
    engine::Transform* slotBar() const;
    void drawSlots();
    void putOn(int hero, int slot, int monIndex);
    void takeOff(int hero, int slot);
};

}  // namespace heroes
