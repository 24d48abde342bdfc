#include "bremto/Module.h"

#include "bremto/AnimationNameManager.h"
#include "bremto/BRBattle_charManager.h"
#include "bremto/BRCaptureScreenshot_Camara.h"
#include "bremto/BROneCapture_Camara.h"
#include "bremto/BossAppear.h"
#include "bremto/GameFilter.h"
#include "bremto/GameSkillcComponent.h"
#include "bremto/SkillFireSupport.h"
#include "bremto/AppearManager.h"
#include "bremto/BHManager.h"
#include "bremto/BR_CameraZoomMover.h"
#include "bremto/BR_itemSelectData.h"
#include "bremto/CameraPoovrint.h"
#include "bremto/CharGOManager.h"
#include "bremto/EasyCameraMover.h"
#include "bremto/EffectManager.h"
#include "bremto/ItemGOManager.h"
#include "bremto/MaterialsManager.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "bremto/SkillObjectManager.h"
#include "bremto/SkillObjectSupport.h"
#include "bremto/WeaponSupport.h"
#include "engine/Describe.h"
#include "engine/Module.h"
#include "engine/anim/Module.h"
#include "engine/physics/Module.h"
#include "engine/render/Module.h"

namespace models::bremto {

void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    engine::registerCore();
    engine::registerRendering();
    engine::registerAnimation();
    engine::registerPhysics();
    engine::registerComponent<models::bremto::AnimationNameManager>("AnimationNameManager");
    engine::registerComponent<models::bremto::BRBattle_charManager>("BRBattle_charManager");
    engine::registerComponent<models::bremto::BRCaptureScreenshot_Camara>("BRCaptureScreenshot_Camara");
    engine::registerComponent<models::bremto::BROneCapture_Camara>("BROneCapture_Camara");
    engine::registerComponent<models::bremto::BossAppear>("BossAppear");
    engine::registerComponent<models::bremto::GameFilter>("GameFilter");
    engine::registerComponent<models::bremto::GameSkillcComponent>("GameSkillcComponent");
    engine::registerComponent<models::bremto::SkillFireSupport>("SkillFireSupport");
    engine::registerComponent<models::bremto::AppearManager>("AppearManager");
    engine::registerComponent<models::bremto::BHManager>("BHManager");
    engine::registerComponent<models::bremto::BR_itemSelectData>("BR_itemSelectData");
    engine::registerComponent<models::bremto::BR_CameraZoomMover>("BR_CameraZoomMover");
    engine::registerComponent<models::bremto::CameraPoovrint>("CameraPoovrint");
    engine::registerComponent<models::bremto::CharGOManager>("CharGOManager");
    engine::registerComponent<models::bremto::EasyCameraMover>("EasyCameraMover");
    engine::registerComponent<models::bremto::EffectManager>("EffectManager");
    engine::registerComponent<models::bremto::ItemGOManager>("ItemGOManager");
    engine::registerComponent<models::bremto::MaterialsManager>("MaterialsManager");
    engine::registerComponent<models::bremto::OvrinChar>("OvrinChar");
    engine::registerComponent<models::bremto::QDManager>("QDManager");
    engine::registerComponent<models::bremto::SkillObjectManager>("SkillObjectManager");
    engine::registerComponent<models::bremto::SkillObjectSupport>("SkillObjectSupport");
    engine::registerComponent<models::bremto::WeaponSupport>("WeaponSupport");
}

}  // namespace models::bremto
