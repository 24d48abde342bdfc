/*
 * Connects the territory code to the engine and to the modules it builds on. registerTypes() first
 * runs the registration of the shell, models, cutscenes and navigation, then registers the
 * territory components under their names. Last it installs two hooks through which other modules
 * reach territory code: the home map for shell::MainScene and the coupon box for battle::Option.
 */
#include "territory/Module.h"

#include <memory>

#include "battle/Option.h"
#include "cutscenes/Module.h"
#include "engine/Describe.h"
#include "engine/nav/Module.h"
#include "models/Module.h"
#include "shell/MainScene.h"
#include "shell/Module.h"
#include "territory/Castle.h"
#include "territory/CastleUpdatePopup.h"
#include "territory/CastleUpgradeProgress.h"
#include "territory/CharDeck.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/DefenceIcon.h"
#include "territory/Gold.h"
#include "territory/GoldFontEffect.h"
#include "territory/GoldIconScale.h"
#include "territory/GoldMineCameraControl.h"
#include "territory/GoldMineCoin.h"
#include "territory/GoldMinePopup.h"
#include "territory/GoldMinePopupItemSlot.h"
#include "territory/GoldMineUI.h"
#include "territory/HeroStatue.h"
#include "territory/HomePlacement.h"
#include "territory/MainNavMove.h"
#include "territory/MainSceneCameraControl.h"
#include "territory/MainSceneDebug.h"
#include "territory/MainUI.h"
#include "territory/MainUserLeadHeroIcon.h"
#include "territory/TerritoryPoolManager.h"
#include "territory/TowerObject.h"
#include "territory/Tower_Popup.h"

namespace territory {

// A new territory component needs a line here as well as its own describe().
void registerTypes() {
    shell::registerTypes();
    models::registerTypes();
    cutscenes::registerTypes();
    engine::registerNavigation();  // home units stroll with navigation agents on the home map's ground
    // The string is the name the component is registered under. It is separate from the C++ class
    // name, so renaming a class does not require changing the string, while changing the string
    // affects whatever refers to the component by it.
    engine::registerComponent<territory::TerritoryPoolManager>("TerritoryPoolManager");
    engine::registerComponent<territory::DefenceDeckMap>("DefenceDeckMap");
    engine::registerComponent<territory::DefenceDeckUI>("DefenceDeckUI");
    engine::registerComponent<territory::TowerObject>("TowerObject");
    engine::registerComponent<territory::DefenceIcon>("DefenceIcon");
    engine::registerComponent<territory::Tower_Popup>("Tower_Popup");
    engine::registerComponent<territory::CharDeck>("CharDeck");
    // Its base NavWander is not registered here; MainNavMove::describe() names it as the base,
    // which is how the shared fields and methods are described.
    engine::registerComponent<territory::MainNavMove>("MainNavMove");
    engine::registerComponent<territory::MainSceneCameraControl>("MainSceneCameraControl");
    engine::registerComponent<territory::HeroStatue>("HeroStatue");
    engine::registerComponent<territory::MainSceneDebug>("MainSceneDebug");
    engine::registerComponent<territory::MainUI>("MainUI");
    engine::registerComponent<territory::MainUserLeadHeroIcon>("MainUserLeadHeroIcon");
    engine::registerComponent<territory::Gold>("Gold");
    engine::registerComponent<territory::GoldMinePopup>("GoldMinePopup");
    engine::registerComponent<territory::GoldMinePopupItemSlot>("GoldMinePopupItemSlot");
    engine::registerComponent<territory::GoldMineCameraControl>("GoldMineCameraControl");
    engine::registerComponent<territory::GoldFontEffect>("GoldFontEffect");
    engine::registerComponent<territory::GoldMineCoin>("GoldMineCoin");
    engine::registerComponent<territory::GoldIconScale>("GoldIconScale");
    engine::registerComponent<territory::GoldMineUI>("GoldMineUI");
    engine::registerComponent<territory::Castle>("Castle");
    engine::registerComponent<territory::CastleUpdatePopup>("CastleUpdatePopup");
    engine::registerComponent<territory::CastleUpgradeProgress>("CastleUpgradeProgress");
    // HomePlacement is not a component, so it is handed over as a shared object, which keeps it
    // alive for as long as a holder remains.
    shell::MainScene::installHomeMap(std::make_shared<territory::HomePlacement>());
    // The hub is looked up when the hook is called and not captured here, since none need exist at
    // registration and a later one may replace it. If My() finds no hub, the call does nothing
    // beyond the error My() logs.
    battle::Option::couponBox = [] {
        if (MainUI* hub = MainUI::My()) hub->CreateCouponPopup();
    };
}

}  // namespace territory
