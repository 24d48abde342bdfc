#pragma once
// The continent tributes panel "UI Root/RN_UI/ContinentReward" (a window of the hub). Each time it
// is shown it lists the rows of sheet "continent" in use, one row "Row<i>" per tribute (copies of
// the hidden template "Scroll View/Grid/Row", the ones beyond the list hidden): the row's "Label"
// names the continent and its mark "Collect" shows when the tribute can be collected today, by the
// same rule as the hub's mail badge (`shell::ContinentTribute`).
#include "shell/UIBase.h"

namespace engine {
class Transform;
}

namespace rewards {

class ContinentReward : public shell::UIBase {
public:
    static constexpr const char* kGrid = "Scroll View/Grid";
    static constexpr const char* kTemplate = "Row";
    static constexpr const char* kMark = "Collect";

    static void describe(engine::TypeInfo<ContinentReward>& t);

    void onEnable() override;

    // The vertical distance between two rows.
    float rowSpacing = 56;
    // The rows listed last, and how many of them could be collected.
    int listed = 0;
    int collectable = 0;

private:
    engine::Transform* row(engine::Transform* grid, int i);
};

}  // namespace rewards
