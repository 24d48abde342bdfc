#pragma once
// The reset button of a test battle: every active participant is told "disable" in list order,
// the unit groups are emptied, the start banner is hidden and "Temp" is loaded afresh.
#include "engine/Component.h"

namespace battle {

class TempResetButton : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TempResetButton>& t);
    void StageReset();
};

}  // namespace battle
