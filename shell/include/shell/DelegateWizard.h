#pragma once
// The game's static multicasts. The window hub `uiAllWindowClose` closes every registered window:
// each `UIBase` window joins it once when it first starts, and scene controllers invoke it when
// they start, so no panel of the previous screen stays open on the persistent root. The two
// battle skill hubs pause and resume the battle's skill icons.
#include "shell/CustomDelegate.h"

namespace shell {

class DelegateWizard {
public:
    static CustomDelegate uiAllWindowClose;
    static CustomDelegate battleAllSkillPause;
    static CustomDelegate battleAllSkillResume;
};

}  // namespace shell
