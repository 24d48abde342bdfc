/*
 * Directs the way into and out of cut-scenes. OpenDirScene stores the scene and its end callback
 * in the single instance and loads it; at its end the scene calls DirNextScene, which uses what
 * was stored. The static helpers keep no state: they find loading and tutorial objects under
 * "GameScene" and switch them on.
 */
#include "cutscenes/RN_Mgr.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "shell/BlackScreenLoad.h"
#include "shell/HomeScene.h"
#include "shell/ModelCopy.h"
#include "shell/UserData.h"

#include <algorithm>

namespace cutscenes {

using shell::BlackScreenLoad;
using shell::UserData;

RN_Mgr& RN_Mgr::_Instance() {
    static RN_Mgr instance;
    return instance;
}

void RN_Mgr::OpenDirScene(const std::string& strDirSceneName, DirEnd delDirEnd) {
    _strDirSceneName = strDirSceneName;
    _delDirEnd = std::move(delDirEnd);
    // Without this, a target left from an earlier cut-scene could decide where this one leads.
    _strNextSceneName.clear();
    BlackScreenLoad::levelLoad(strDirSceneName);
}

// The callback wins over the scene name. Without one, "territory" loads the home scene, an empty
// name takes the user data's territory load, and another name is loaded as it stands.
void RN_Mgr::DirNextScene() {
    if (_delDirEnd)
        _delDirEnd();
    else if (_strNextSceneName == "territory")
        BlackScreenLoad::levelLoad(shell::homeScene());
    else if (_strNextSceneName.empty())
        UserData::loadLevelTerritory();
    else
        BlackScreenLoad::levelLoad(_strNextSceneName);
}

// The returned reference points at a member that the next call overwrites. An empty name or the
// literal "닉네임" (Korean for "nickname") counts as unset.
const std::string& RN_Mgr::NickName() {
    const auto& info = UserData::userInfo;
    const std::string name = info && info->player_name ? *info->player_name : std::string();
    _strNickName = name.empty() || name == "닉네임" ? "Unknown" : name;
    return _strNickName;
}

// Takes the first state, in the order listed, whose number is not among the finished tutorials. If
// all are finished, the state stays as it was.
void RN_Mgr::Chk_TS_State() {
    if (!UserData::userInfo) return;
    const auto& list = UserData::userInfo->tutorialListInfo;
    using S = E_TUTORIAL_STATE;
    for (S s : {S::TS_INTRONICK, S::TS_DIRECTION, S::TS_PROVISION, S::TS_QUESTION, S::TS_END}) {
        if (std::find(list.begin(), list.end(), std::to_string(static_cast<int>(s))) == list.end()) {
            _TS_State = s;
            return;
        }
    }
}

namespace {
engine::GameObject* underRoot(const std::string& path) {
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(path) : nullptr;
    if (!t) ELOG_ERROR("content error: \"{}\" is missing under \"GameScene\"", path);
    return t ? t->gameObject() : nullptr;
}

void showAndSend(const char* path, const char* message, const std::string& scene) {
    auto* go = underRoot(path);
    if (!go) return;
    // Activation precedes the message, so that LoadingTip's onEnable can build the row lists
    // before StartLoadingTip draws from them.
    go->setActive(true);
    go->sendMessage(message, engine::Value(scene));
}
}  // namespace

void RN_Mgr::DirectionLoading_NextScene(const std::string& strDirSceneName) {
    showAndSend("UI Root/RN_UI/DirectionLoading", "StartLoading", strDirSceneName);
}

void RN_Mgr::LoadLevel(const std::string& strSceneName) {
    showAndSend("UI Root/RN_UI/LoadingTip", "StartLoadingTip", strSceneName);
}

void RN_Mgr::SetLayer(engine::Transform* tra, int nLayer) { shell::ModelCopy::setLayer(tra, nLayer); }

// False means the tutorial is already done. True is returned even if the object is missing, and
// also without user info.
bool RN_Mgr::startOverlay(const char* id, const char* path) {
    if (UserData::userInfo) {
        const auto& list = UserData::userInfo->tutorialListInfo;
        if (std::find(list.begin(), list.end(), id) != list.end()) return false;
    }
    if (auto* go = underRoot(path)) go->setActive(true);
    return true;
}

bool RN_Mgr::Start_TutoPlunder() { return startOverlay("36000", "UI Root/RN_UI/Tuto_Plunder"); }

bool RN_Mgr::Start_TutoStore() { return startOverlay("33000", "UI Root/RN_UI/Tuto_Store"); }

void RN_Mgr::SystemLog(const std::string&) {}

}  // namespace cutscenes
