/*
 * Registers the component types of this library with the engine under their text names. Core,
 * rendering, animation, physics and UI come first, then one call for each component class included
 * above. The order among the component calls carries no data from one to the next, as each names
 * only its own type.
 */
#include "bremto/Module.h"

#include "bremto/AnimationNameManager.h"
#include "bremto/BRBattle_charManager.h"
#include "bremto/BRCaptureScreenshot_Camara.h"
#include "bremto/BROneCapture_Camara.h"
#include "bremto/BossAppear.h"
#include "bremto/GameFilter.h"
#include "bremto/GameSkillcComponent.h"
#include "bremto/SkillFireSupport.h"
#include "bremto/Ani1.h"
#include "bremto/DNAani.h"
#include "bremto/AnimationPlayer.h"
#include "bremto/OvrinBattlePoket.h"
#include "bremto/BRSpriteAnimation.h"
#include "bremto/BR_itemSetUp.h"
#include "bremto/ElementLab.h"
#include "bremto/ElementMagicRandomPos.h"
#include "bremto/LineMaxScaleSave.h"
#include "bremto/RenderQueueSet.h"
#include "bremto/BR_AmbushRaidAniTime.h"
#include "bremto/AniSoundPlayer.h"
#include "bremto/BRDebug.h"
#include "bremto/DebugNameLog.h"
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
#include "engine/ui/Module.h"
#include "engine/ui/Sprite.h"

namespace models::bremto {

// Keeps no record of having run, so a second call repeats all the registrations below.
void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    engine::registerCore();
    engine::registerRendering();
    engine::registerAnimation();
    engine::registerPhysics();
    engine::registerUi();
    // The type and the text are given separately and the compiler does not check that they agree.
    // Renaming a class therefore means changing its text here by hand, and a new component needs
    // both its include and its own line.
    engine::registerComponent<models::bremto::AnimationNameManager>("AnimationNameManager");
    engine::registerComponent<models::bremto::BRBattle_charManager>("BRBattle_charManager");
    engine::registerComponent<models::bremto::BRCaptureScreenshot_Camara>("BRCaptureScreenshot_Camara");
    engine::registerComponent<models::bremto::BROneCapture_Camara>("BROneCapture_Camara");
    engine::registerComponent<models::bremto::BossAppear>("BossAppear");
    // GameFilter and GameSkillcComponent depend on each other at run time: the first publishes the
    // filter object, and the second shows and hides it, so both belong in the list.
    engine::registerComponent<models::bremto::GameFilter>("GameFilter");
    engine::registerComponent<models::bremto::GameSkillcComponent>("GameSkillcComponent");
    engine::registerComponent<models::bremto::SkillFireSupport>("SkillFireSupport");
    engine::registerComponent<models::bremto::AppearManager>("AppearManager");
    engine::registerComponent<models::bremto::BHManager>("BHManager");
    engine::registerComponent<models::bremto::BR_itemSelectData>("BR_itemSelectData");
    engine::registerComponent<models::bremto::BR_CameraZoomMover>("BR_CameraZoomMover");
    engine::registerComponent<models::bremto::CameraPoovrint>("CameraPoovrint");
    // CharGOManager, EffectManager, ItemGOManager and MaterialsManager follow one pattern: each
    // fills a lookup from its described list on awake and is then reached through its static my.
    // MatDic and Materials have no line here, because Materials is read as a field value through
    // its FieldCodec and MatDic is a plain lookup.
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
    engine::registerComponent<models::bremto::Ani1>("Ani1");
    engine::registerComponent<models::bremto::DNAani>("DNAani");
    engine::registerComponent<models::bremto::AnimationPlayer>("AnimationPlayer");
    engine::registerComponent<models::bremto::OvrinBattlePoket>("OvrinBattlePoket");
    engine::registerComponent<models::bremto::BRSpriteAnimation>("BRSpriteAnimation");
    engine::registerComponent<models::bremto::BR_itemSetUp>("BR_itemSetUp");
    // ElementLab nodes call each other by method name through sendMessage, so the names in its
    // describe matter as much as the one given here.
    engine::registerComponent<models::bremto::ElementLab>("ElementLab");
    engine::registerComponent<models::bremto::ElementMagicRandomPos>("ElementMagicRandomPos");
    engine::registerComponent<models::bremto::LineMaxScaleSave>("LineMaxScaleSave");
    engine::registerComponent<models::bremto::RenderQueueSet>("RenderQueueSet");
    engine::registerComponent<models::bremto::BR_AmbushRaidAniTime>("BR_AmbushRaidAniTime");
    engine::registerComponent<models::bremto::AniSoundPlayer>("AniSoundPlayer");
    engine::registerComponent<models::bremto::BRDebug>("BRDebug");
    engine::registerComponent<models::bremto::DebugNameLog>("DebugNameLog");
}

}  // namespace models::bremto
