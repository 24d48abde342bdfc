#pragma once
// The reward look of a detail panel: enabled, it restarts the panel's scale tween from its
// beginning and plays it; disabled, it hides the panel's marks "Fail", "Great" and "Success" (when
// "Fail" exists). The result screens grow it further.
#include "engine/Component.h"

namespace shell {

class ResultItemPopup : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ResultItemPopup>& t);
    void onEnable() override;
    void onDisable() override;
};

}  // namespace shell
