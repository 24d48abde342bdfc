/*
 * Connects the cut-scene library to the engine and the shell. One function registers the component
 * types under their string names and then gives the shell three entry points, for story scenes,
 * for loads with a tip card and for cut-scenes with a callback. Through these the shell can reach
 * RN_Mgr without naming it, and RN_Mgr passes control on to the loading objects of the current
 * scene or to a scene load.
 */
#include "cutscenes/Module.h"

#include "cutscenes/D_88029999.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/DirectionLoading.h"
#include "cutscenes/Hplayer.h"
#include "cutscenes/Direction_3DBase.h"
#include "cutscenes/Direction_Base.h"
#include "cutscenes/LoadingTip.h"
#include "cutscenes/RN_Mgr.h"
#include "cutscenes/Direction_2DBase.h"
#include "cutscenes/scenes/D_88020004.h"
#include "cutscenes/scenes/D_88020006.h"
#include "cutscenes/scenes/D_88020016.h"
#include "cutscenes/scenes/D_88020017.h"
#include "cutscenes/scenes/D_88020020.h"
#include "cutscenes/scenes/D_88020021.h"
#include "cutscenes/scenes/D_88020045.h"
#include "cutscenes/scenes/D_88020023.h"
#include "cutscenes/scenes/D_88020028.h"
#include "cutscenes/scenes/D_88020029.h"
#include "cutscenes/scenes/D_88020033.h"
#include "cutscenes/scenes/D_88020025.h"
#include "cutscenes/scenes/D_88020026.h"
#include "cutscenes/scenes/D_88020027.h"
#include "cutscenes/scenes/D_88020036.h"
#include "cutscenes/scenes/D_88020037.h"
#include "cutscenes/scenes/D_88020042.h"
#include "cutscenes/scenes/Direction_2DScene.h"
#include "cutscenes/scenes/Scene2D.h"
#include "cutscenes/scenes/Scene3D.h"
#include "cutscenes/scenes/Tutorial_001.h"
#include "engine/Describe.h"
#include "shell/HandOver.h"
#include "shell/Module.h"

namespace cutscenes {

// Has to run before the shell uses any of the three hooks, as they are installed at its end. The
// registered string is the class name in each call; keep the two equal when adding a type, and add
// the type here as well as describing it in its own source.
void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    shell::registerTypes();
    engine::registerComponent<cutscenes::DirectionLoading>("DirectionLoading");
    engine::registerComponent<cutscenes::LoadingTip>("LoadingTip");
    engine::registerComponent<cutscenes::Dir_Mgr>("Dir_Mgr");
    engine::registerComponent<cutscenes::Dir_NavMove>("Dir_NavMove");
    engine::registerComponent<cutscenes::Direction_Base>("Direction_Base");
    engine::registerComponent<cutscenes::Direction_3DBase>("Direction_3DBase");
    // The numbered classes are separate component types with their own behaviour, so a new scene
    // class needs its own line here.
    engine::registerComponent<cutscenes::D_88029999>("D_88029999");
    engine::registerComponent<cutscenes::D_88020004>("D_88020004");
    // Registered ahead of D_88020006 and D_88020016, which name it as their base in describe; keep
    // a base above the types built on it.
    engine::registerComponent<cutscenes::Direction_3DScene>("Direction_3DScene");
    // No include above bears this type's name, so its declaration arrives through another header.
    // Before dropping an include that looks unused, check which further types it declares.
    engine::registerComponent<cutscenes::D_88020005>("D_88020005");
    engine::registerComponent<cutscenes::D_88020006>("D_88020006");
    engine::registerComponent<cutscenes::D_88020007>("D_88020007");
    engine::registerComponent<cutscenes::D_88020008>("D_88020008");
    engine::registerComponent<cutscenes::D_88020009>("D_88020009");
    engine::registerComponent<cutscenes::D_88020010>("D_88020010");
    engine::registerComponent<cutscenes::D_88020011>("D_88020011");
    engine::registerComponent<cutscenes::D_88020012>("D_88020012");
    engine::registerComponent<cutscenes::D_88020013>("D_88020013");
    engine::registerComponent<cutscenes::D_88020014>("D_88020014");
    engine::registerComponent<cutscenes::D_88020015>("D_88020015");
    engine::registerComponent<cutscenes::D_88020016>("D_88020016");
    engine::registerComponent<cutscenes::D_88020017>("D_88020017");
    engine::registerComponent<cutscenes::D_88020020>("D_88020020");
    engine::registerComponent<cutscenes::D_88020021>("D_88020021");
    engine::registerComponent<cutscenes::D_88020044>("D_88020044");
    engine::registerComponent<cutscenes::D_88020045>("D_88020045");
    engine::registerComponent<cutscenes::D_88020046>("D_88020046");
    engine::registerComponent<cutscenes::D_88020047>("D_88020047");
    engine::registerComponent<cutscenes::D_88020048>("D_88020048");
    engine::registerComponent<cutscenes::Direction_2DBase>("Direction_2DBase");
    engine::registerComponent<cutscenes::Direction_2DScene>("Direction_2DScene");
    engine::registerComponent<cutscenes::D_88020018>("D_88020018");
    engine::registerComponent<cutscenes::D_88020019>("D_88020019");
    engine::registerComponent<cutscenes::D_88020022>("D_88020022");
    engine::registerComponent<cutscenes::D_88020023>("D_88020023");
    engine::registerComponent<cutscenes::D_88020024>("D_88020024");
    engine::registerComponent<cutscenes::D_88020028>("D_88020028");
    engine::registerComponent<cutscenes::D_88020029>("D_88020029");
    engine::registerComponent<cutscenes::D_88020030>("D_88020030");
    engine::registerComponent<cutscenes::D_88020031>("D_88020031");
    engine::registerComponent<cutscenes::D_88020032>("D_88020032");
    engine::registerComponent<cutscenes::D_88020033>("D_88020033");
    engine::registerComponent<cutscenes::D_88020034>("D_88020034");
    engine::registerComponent<cutscenes::D_88020035>("D_88020035");
    engine::registerComponent<cutscenes::D_88020025>("D_88020025");
    engine::registerComponent<cutscenes::D_88020026>("D_88020026");
    engine::registerComponent<cutscenes::D_88020027>("D_88020027");
    engine::registerComponent<cutscenes::D_88020036>("D_88020036");
    engine::registerComponent<cutscenes::D_88020037>("D_88020037");
    engine::registerComponent<cutscenes::D_88020042>("D_88020042");
    engine::registerComponent<cutscenes::D_88020038>("D_88020038");
    engine::registerComponent<cutscenes::D_88020039>("D_88020039");
    engine::registerComponent<cutscenes::D_88020040>("D_88020040");
    engine::registerComponent<cutscenes::D_88020041>("D_88020041");
    engine::registerComponent<cutscenes::D_88020043>("D_88020043");
    engine::registerComponent<cutscenes::Tutorial_001>("Tutorial_001");
    engine::registerComponent<cutscenes::Hplayer>("Hplayer");
    // Passed as a plain function, which works because it is a static member. When called, it looks
    // up the "DirectionLoading" object under "GameScene", activates it and sends it "StartLoading"
    // with the scene name, so the object needs to exist at the time of the call, not now.
    shell::HandOver::installStory(RN_Mgr::DirectionLoading_NextScene);
    // Goes the same way to the "LoadingTip" object, whose StartLoadingTip either shows a card or
    // loads the scene straight away.
    shell::HandOver::installTipLoading(RN_Mgr::LoadLevel);
    // OpenDirScene is a member function, so a lambda fetches the single RN_Mgr at call time. The
    // continuation is moved into RN_Mgr and runs when the cut-scene calls DirNextScene. If it is
    // empty, DirNextScene goes to the territory load instead, since OpenDirScene has cleared the
    // next scene's name.
    shell::HandOver::installCutscene([](const std::string& scene, std::function<void()> then) {
        RN_Mgr::_Instance().OpenDirScene(scene, std::move(then));
    });
}

}  // namespace cutscenes
