#pragma once
// The reward look of a detail panel: enabled, it restarts the panel's scale tween from its
// beginning and plays it; disabled, it hides the panel's marks "Fail", "Great" and "Success" (when
// "Fail" exists) and disables itself. `resultEnd` (reached by name from the popup's content) tells
// the battle's result screen that its reward popup is finished, through `onResultEnd`.
#include "engine/Component.h"

namespace shell {

class ResultItemPopup : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ResultItemPopup>& t);
    void onEnable() override;
    void onDisable() override;
    void resultEnd();

    // Set by the battle HUD's library: marks its result screen's popup as finished.
    using Hook = void (*)();
    static Hook onResultEnd;
};

}  // namespace shell
