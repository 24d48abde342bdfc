/*
 * Makes the battle HUD known to the rest of the program. registerTypes registers the component
 * types under their string names, and then fills in hooks that the shell and world map code hold
 * as plain callables. Through those hooks a stage launch, a closed reward popup or a failed start
 * reaches the HUD without the calling code having to name HUD classes.
 */
#include "battle_hud/Module.h"

#include "battle/Module.h"
#include "battle_hud/BattleCamera.h"
#include "battle_hud/BattleCharIcon.h"
#include "battle_hud/BattleHpGage.h"
#include "battle_hud/BattleSkillIcon.h"
#include "battle_hud/BossGageBar.h"
#include "battle_hud/BattleCoin.h"
#include "battle_hud/Ani.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/BattleResultChar.h"
#include "battle_hud/LabelUPEffect.h"
#include "battle_hud/ResultCharInfo.h"
#include "battle_hud/ResultClipEvents.h"
#include "battle_hud/ResultLabel.h"
#include "battle_hud/ResultOrderIcon.h"
#include "battle_hud/ResultResLabel.h"
#include "battle_hud/ResultTimeLabel.h"
#include "shell/ResultItemPopup.h"
#include "battle_hud/EndFilter.h"
#include "battle_hud/OM_Bar.h"
#include "battle_hud/RunView.h"
#include "battle_hud/BattleUI.h"
#include "battle_hud/BattleUIParent.h"
#include "battle_hud/DamageLabel.h"
#include "battle_hud/HpBar.h"
#include "battle_hud/ObjectLabel.h"
#include "battle_hud/DeveloperLaunch.h"
#include "shell/HandOver.h"
#include "engine/Describe.h"
#include "worldmap/StageSelect.h"

namespace battle_hud {

// Has to run before a stage is launched, since until then the hooks set at the end do not lead to
// the HUD. A new component of this module needs its own line here.
void registerTypes() {
    // Brings in the battle module's types as well, so a caller of this function need not register
    // them separately.
    battle::registerTypes();
    engine::registerComponent<battle_hud::BattleUI>("BattleUI");
    engine::registerComponent<battle_hud::BattleResult>("BattleResult");
    engine::registerComponent<battle_hud::BattleResultChar>("BattleResultChar");
    engine::registerComponent<battle_hud::ResultCharInfo>("ResultCharInfo");
    engine::registerComponent<battle_hud::LabelUPEffect>("LabelUPEffect");
    engine::registerComponent<battle_hud::ResultResLabel>("ResultResLabel");
    engine::registerComponent<battle_hud::ResultTimeLabel>("ResultTimeLabel");
    engine::registerComponent<battle_hud::ResultLabel>("ResultLabel");
    engine::registerComponent<battle_hud::ResultOrderIcon>("ResultOrderIcon");
    engine::registerComponent<battle_hud::Ani>("Ani");
    engine::registerComponent<battle_hud::ResultClipEvents>("ResultClipEvents");
    engine::registerComponent<battle_hud::DeveloperLaunch>("DeveloperLaunch");
    engine::registerComponent<battle_hud::BattleCoin>("BattleCoin");
    engine::registerComponent<battle_hud::BattleCamera>("BattleCamera");
    engine::registerComponent<battle_hud::EndFilter>("EndFilter");
    engine::registerComponent<battle_hud::RunView>("RunView");
    engine::registerComponent<battle_hud::OM_Bar>("OM_Bar");
    engine::registerComponent<battle_hud::BattleUIParent>("BattleUIParent");
    engine::registerComponent<battle_hud::DamageLabel>("DamageLabel");
    engine::registerComponent<battle_hud::HpBar>("HpBar");
    engine::registerComponent<battle_hud::ObjectLabel>("ObjectLabel");
    engine::registerComponent<battle_hud::BattleSkillIcon>("BattleSkillIcon");
    engine::registerComponent<battle_hud::BattleCharIcon>("BattleCharIcon");
    engine::registerComponent<battle_hud::BattleHpGage>("BattleHpGage");
    engine::registerComponent<battle_hud::BossGageBar>("BossGageBar");
    // DeveloperLaunch::open takes the stage name and returns false when the stage has no set-up
    // row or there is no stage panel.
    shell::HandOver::installLaunch(&DeveloperLaunch::open);
    // The stage launch hands its launch to the HUD and its failure dialog leads home by it.
    worldmap::StageSelect::handToHud = &BattleUI::takeLaunch;
    // The reward popup's end reaches the result screen.
    shell::ResultItemPopup::onResultEnd = [] {
        // The screen is looked up when the popup ends, not when the hook is installed, because it
        // may not exist yet at registration; without a screen the signal is dropped.
        if (BattleResult* screen = BattleResult::My()) screen->isResultPopupEnd = true;
    };
    worldmap::StageSelect::leadHome = [] {
        // Looked up at call time for the same reason; with no HUD the call does nothing.
        if (BattleUI* hud = BattleUI::My()) hud->backHome();
    };
}

}  // namespace battle_hud
