#include "shell/HandOver.h"

#include "engine/Log.h"

namespace shell {

namespace {
HandOver::NextTutorial g_next = nullptr;
HandOver::EndTutorial g_end = nullptr;
HandOver::OpenStory g_open = nullptr;
}  // namespace

void HandOver::installTutorials(NextTutorial next, EndTutorial end) {
    g_next = next;
    g_end = end;
}

void HandOver::installStory(OpenStory open) { g_open = open; }

std::string HandOver::nextTutorial() {
    if (!g_next) {
        ELOG_ERROR("no tutorial manager to choose the next tutorial; going home");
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

}  // namespace shell
