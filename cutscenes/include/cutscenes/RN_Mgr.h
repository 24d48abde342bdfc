#pragma once
// The story's scene-info manager: a plain object made on first use and kept for the run. It opens
// cut-scenes and remembers who opened them (the scene name and an end callback), routes after a
// cut-scene, holds the nickname and the intro step, starts the loading screens under
// "UI Root/RN_UI" of the root "GameScene" and the two overlay tutorials there, and offers the
// layer helper and a log sink.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace cutscenes {

// The intro steps and overlay tutorials, by their recorded ids.
enum class E_TUTORIAL_STATE : int32_t {
    TS_INTRONICK = 30000,
    TS_STORE = 33000,
    TS_PLUNDER = 36000,
    TS_DIRECTION = 60000,
    TS_PROVISION = 90000,
    TS_END = 99999,
    TS_QUESTION = 110000,
};

class RN_Mgr {
public:
    using DirEnd = std::function<void()>;

    static RN_Mgr& _Instance();

    // Opens the cut-scene scene with an end callback, through the black loading screen.
    void OpenDirScene(const std::string& strDirSceneName, DirEnd delDirEnd);
    // After a cut-scene: the callback; else the next scene ("territory" home, "" a reload and the
    // hand-over, any other name that scene).
    void DirNextScene();

    const std::string& SceneName() const { return _strDirSceneName; }
    void setSceneName(const std::string& name) { _strDirSceneName = name; }
    // The player's name, "Unknown" while it is missing, "" or the placeholder "닉네임".
    const std::string& NickName();
    void setNickName(const std::string& name) { _strNickName = name; }
    E_TUTORIAL_STATE TS_State() const { return _TS_State; }
    void setTS_State(E_TUTORIAL_STATE s) { _TS_State = s; }
    // The first intro step not recorded; unchanged when all are.
    void Chk_TS_State();

    // The gauge loader "UI Root/RN_UI/DirectionLoading", shown and sent "StartLoading".
    static void DirectionLoading_NextScene(const std::string& strDirSceneName);
    // The loading-tip screen "UI Root/RN_UI/LoadingTip", shown and sent "StartLoadingTip".
    static void LoadLevel(const std::string& strSceneName);
    // Sets the layer of every descendant, children before their parent; `tra` keeps its own.
    static void SetLayer(engine::Transform* tra, int nLayer);
    static bool Start_TutoPlunder();
    static bool Start_TutoStore();
    // A sink for debug messages: nothing is written.
    static void SystemLog(const std::string& strLogMsg);

private:
    static bool startOverlay(const char* id, const char* path);

    DirEnd _delDirEnd;
    E_TUTORIAL_STATE _TS_State = E_TUTORIAL_STATE::TS_END;
    std::string _strNickName;
    std::string _strDirSceneName;
    std::string _strNextSceneName;
};

}  // namespace cutscenes
