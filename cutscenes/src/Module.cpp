#include "cutscenes/Module.h"

#include "cutscenes/D_88029999.h"
#include "cutscenes/Dir_Mgr.h"
#include "cutscenes/Dir_NavMove.h"
#include "cutscenes/DirectionLoading.h"
#include "cutscenes/Direction_3DBase.h"
#include "cutscenes/Direction_Base.h"
#include "cutscenes/LoadingTip.h"
#include "cutscenes/RN_Mgr.h"
#include "cutscenes/scenes/D_88020004.h"
#include "engine/Describe.h"
#include "shell/HandOver.h"
#include "shell/Module.h"

namespace cutscenes {

void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    shell::registerTypes();
    engine::registerComponent<cutscenes::DirectionLoading>("DirectionLoading");
    engine::registerComponent<cutscenes::LoadingTip>("LoadingTip");
    engine::registerComponent<cutscenes::Dir_Mgr>("Dir_Mgr");
    engine::registerComponent<cutscenes::Dir_NavMove>("Dir_NavMove");
    engine::registerComponent<cutscenes::Direction_Base>("Direction_Base");
    engine::registerComponent<cutscenes::Direction_3DBase>("Direction_3DBase");
    engine::registerComponent<cutscenes::D_88029999>("D_88029999");
    engine::registerComponent<cutscenes::D_88020004>("D_88020004");
    shell::HandOver::installStory(RN_Mgr::DirectionLoading_NextScene);
    shell::HandOver::installCutscene([](const std::string& scene, std::function<void()> then) {
        RN_Mgr::_Instance().OpenDirScene(scene, std::move(then));
    });
}

}  // namespace cutscenes
