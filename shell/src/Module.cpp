/*
 * Makes the component types of this library known to the engine, each under a text name.
 * registerTypes is the single entry point and works from the bottom up: the engine's modules, the
 * bremto models, the shell's own components, and at the end the sheet check and the sprite hooks.
 * Each component's fields, methods and routines are described in its own file; here only the type
 * and its name are tied together.
 */
#include "shell/Module.h"

#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/Charge_Popup.h"
#include "shell/CPrevLoadGameScene.h"
#include "shell/Forge.h"
#include "shell/IconInfo.h"
#include "shell/LevelLoader.h"
#include "shell/Logo.h"
#include "shell/MainScene.h"
#include "shell/ReviewPopup.h"
#include "shell/PlaceholderScene.h"
#include "shell/PublicPopup.h"
#include "shell/ResLabel.h"
#include "shell/SheetCheck.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayEvent.h"
#include "shell/UIAtlasManager.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UIBase.h"
#include "shell/UserData.h"
#include "shell/VelUI.h"
#include "shell/NewMark.h"
#include "shell/AutoScrollView.h"
#include "shell/Lodge.h"
#include "shell/ActingPowerTimeLabel.h"
#include "shell/VelOthoCameraControl.h"
#include "shell/Timer.h"
#include "shell/testTimer.h"
#include "shell/Destroy.h"
#include "shell/Rotate.h"
#include "shell/CCashingCount.h"
#include "shell/TweenKeyDownPlayer.h"
#include "shell/COnDisable.h"
#include "shell/NewBehaviourScript.h"
#include "shell/AllocMem.h"
#include "shell/PublicUILabel.h"
#include "shell/ResultItemPopup.h"
#include "engine/Describe.h"
#include "engine/ContentChecks.h"
#include "engine/Module.h"
#include "engine/render/Module.h"
#include "engine/anim/Module.h"
#include "engine/audio/Module.h"
#include "engine/ui/Module.h"
#include "engine/draw/Module.h"
#include "bremto/Module.h"

namespace shell {

void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    engine::registerCore();
    engine::registerRendering();
    engine::registerAnimation();
    engine::registerAudio();
    engine::registerUi();
    engine::registerDrawing();
    // The models come before the shell's types because shell code builds on them: ModelCopy, for
    // one, works with OvrinChar and QDManager.
    models::bremto::registerTypes();
    // The names are plain text that the compiler cannot compare with the class, so renaming a
    // class means deciding here whether its name changes too. LanguageMgr and Login_Mgr are not in
    // the list, as their own _Instance functions create them instead of a game object carrying
    // them.
    engine::registerComponent<shell::AutoXmlParser>("AutoXmlParser");
    engine::registerComponent<shell::BlackScreenLoad>("BlackScreenLoad");
    engine::registerComponent<shell::Charge_Popup>("Charge_Popup");
    engine::registerComponent<shell::CPrevLoadGameScene>("CPrevLoadGameScene");
    engine::registerComponent<shell::Forge>("Forge");
    engine::registerComponent<shell::IconInfo>("IconInfo");
    // Also attached from code: LevelLoader::My adds one to a new object when its search finds
    // none.
    engine::registerComponent<shell::LevelLoader>("LevelLoader");
    engine::registerComponent<shell::Logo>("Logo");
    engine::registerComponent<shell::MainScene>("MainScene");
    engine::registerComponent<shell::ReviewPopup>("ReviewPopup");
    // start reads the described fields endsTutorial and recordsStep to decide whether anything
    // follows its log line.
    engine::registerComponent<shell::PlaceholderScene>("PlaceholderScene");
    engine::registerComponent<shell::PublicPopup>("PublicPopup");
    engine::registerComponent<shell::ResLabel>("ResLabel");
    engine::registerComponent<shell::SoundManager>("SoundManager");
    engine::registerComponent<shell::SoundPlayEvent>("SoundPlayEvent");
    engine::registerComponent<shell::StageSelectMapUI>("StageSelectMapUI");
    engine::registerComponent<shell::UIAtlasManager>("UIAtlasManager");
    engine::registerComponent<shell::UIBase>("UIBase");
    engine::registerComponent<shell::UserData>("UserData");
    engine::registerComponent<shell::VelUI>("VelUI");
    engine::registerComponent<shell::NewMark>("NewMark");
    engine::registerComponent<shell::AutoScrollView>("AutoScrollView");
    // Unlike LevelLoader, this one is not created on demand: Lodge::My looks on a fixed path in
    // the game scene and logs a content error if the component is not there.
    engine::registerComponent<shell::Lodge>("Lodge");
    engine::registerComponent<shell::ActingPowerTimeLabel>("ActingPowerTimeLabel");
    engine::registerComponent<shell::VelOthoCameraControl>("VelOthoCameraControl");
    engine::registerComponent<shell::Timer>("Timer");
    engine::registerComponent<shell::testTimer>("testTimer");
    engine::registerComponent<shell::Destroy>("Destroy");
    engine::registerComponent<shell::Rotate>("Rotate");
    engine::registerComponent<shell::CCashingCount>("CCashingCount");
    engine::registerComponent<shell::TweenKeyDownPlayer>("TweenKeyDownPlayer");
    engine::registerComponent<shell::COnDisable>("COnDisable");
    engine::registerComponent<shell::NewBehaviourScript>("NewBehaviourScript");
    engine::registerComponent<shell::AllocMem>("AllocMem");
    engine::registerComponent<shell::PublicUILabel>("PublicUILabel");
    engine::registerComponent<shell::ResultItemPopup>("ResultItemPopup");
    // checkSheets is passed on as a function under the name "sheets"; it is not called in this
    // line.
    engine::ContentChecks::instance().add("sheets", checkSheets);
    // By now both the engine's UI types and UIAtlasManager itself are registered.
    UIAtlasManager::installSpriteHooks();
}

}  // namespace shell
