/*
 * Lets code start tutorials, stories, cut-scenes and battles through installed function pointers,
 * without depending on the modules that provide them. Providers register through the install
 * methods, which must happen before the matching call; otherwise the call logs an error and falls
 * back. A start-up battle or cut-scene is stored by name first and opened later, at most once for
 * each time it is set. All state is global to the process.
 */
#include "shell/HandOver.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <utility>

namespace shell {

namespace {
HandOver::NextTutorial g_next = nullptr;
HandOver::EndTutorial g_end = nullptr;
HandOver::OpenStory g_open = nullptr;
HandOver::OpenCutscene g_openCutscene = nullptr;
HandOver::OpenStory g_openTips = nullptr;
std::string g_startCutscene;
HandOver::OpenBattle g_openBattle = nullptr;
HandOver::OpenBattle g_openLaunch = nullptr;
bool g_throughPanel = false;
std::string g_startBattle;
bool g_startBattleFailed = false;
}  // namespace

void HandOver::installTutorials(NextTutorial next, EndTutorial end) {
    g_next = next;
    g_end = end;
}

void HandOver::installStory(OpenStory open) { g_open = open; }

void HandOver::installBattle(OpenBattle open) { g_openBattle = open; }

void HandOver::installLaunch(OpenBattle open) { g_openLaunch = open; }

// An empty stage means no start battle. Setting a new one also clears the failure left by an
// earlier attempt.
void HandOver::setStartBattle(const std::string& stage, bool throughPanel) {
    g_startBattle = stage;
    g_throughPanel = throughPanel;
    g_startBattleFailed = false;
}

// False means only that no start battle was set. A failed opening also returns true, because the
// program has then been asked to quit.
bool HandOver::openStartBattle() {
    if (g_startBattle.empty()) return false;
    // The name is taken out before opening, so a second call finds nothing to start.
    const std::string stage = std::exchange(g_startBattle, std::string());
    HandOver::OpenBattle open = g_throughPanel ? g_openLaunch : g_openBattle;
    if (!open) ELOG_ERROR("hand-over: no battle is installed to start stage {}", stage);
    if (open && open(stage)) return true;
    g_startBattleFailed = true;
    engine::World::current().requestQuit();
    return true;
}

bool HandOver::startBattleFailed() { return g_startBattleFailed; }

void HandOver::installCutscene(OpenCutscene open) { g_openCutscene = open; }

void HandOver::installTipLoading(OpenStory open) { g_openTips = open; }

std::string HandOver::nextTutorial() {
    if (!g_next) {
        ELOG_ERROR("no tutorial manager to choose the next tutorial; going home");
        // Callers get "end" as the answer when no provider is installed.
        return "end";
    }
    return g_next();
}

void HandOver::endTutorial() {
    if (!g_end) {
        ELOG_ERROR("no tutorial manager to end the tutorial");
        return;
    }
    g_end();
}

void HandOver::openStory(const std::string& scene) {
    if (!g_open) {
        ELOG_ERROR("no story loader to open {}", scene);
        return;
    }
    g_open(scene);
}

void HandOver::openThroughTips(const std::string& scene) {
    if (!g_openTips) {
        ELOG_ERROR("no loading-tip screen to open {}", scene);
        return;
    }
    g_openTips(scene);
}

void HandOver::setStartCutscene(const std::string& scene) { g_startCutscene = scene; }

bool HandOver::openStartCutscene(const std::function<void()>& firstScene) {
    if (g_startCutscene.empty()) return false;
    // The name is used up even when no opener is installed and the result is false.
    const std::string scene = std::exchange(g_startCutscene, std::string());
    if (!g_openCutscene) {
        ELOG_ERROR("no story loader to open the cut-scene {}", scene);
        return false;
    }
    ELOG_INFO("start-up opens the cut-scene {} before its first scene", scene);
    // firstScene is passed on, not called here; running it is up to the opener.
    g_openCutscene(scene, firstScene);
    return true;
}

}  // namespace shell
