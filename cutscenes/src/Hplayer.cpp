/*
 * Runs the opening-movie step, in one of two ways chosen by the object's name. Under the prompt
 * name it opens a yes/no popup, and a yes opens the video's URL and sets isPlay. Under another
 * name it plays the video if isPlay is set, or else ends the step at once. Both ways finish in
 * endStep, which passes control back through the shell.
 */
#include "cutscenes/Hplayer.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "shell/HandOver.h"
#include "shell/PublicPopup.h"

namespace cutscenes {

void Hplayer::describe(engine::TypeInfo<Hplayer>& t) {
    t.base<engine::Behaviour>();
    t.field("videoName", &Hplayer::videoName);
}

void Hplayer::start() {
    engine::platform::Platform::current().setRunInBackground(false);
    if (gameObject()->name() == kPromptName) {
        ask();
        return;
    }
    if (!isPlay) {
        endStep();
        return;
    }
    isMoPlayer = true;
    engine::platform::Platform::current().playVideo(world(), videoName, true);
}

void Hplayer::ask() {
    shell::PublicPopup* dialogs = shell::PublicPopup::My();
    engine::Transform* panel = dialogs ? dialogs->transform()->find(shell::PublicPopup::kTextPanel) : nullptr;
    if (!panel) {
        ELOG_ERROR("content error: the opening-movie prompt finds no dialog \"{}/{}\"; the step ends", 
                   shell::PublicPopup::kPath, shell::PublicPopup::kTextPanel);
        // start switched background running off, and update can't restore it here because popup
        // was never set.
        engine::platform::Platform::current().setRunInBackground(true);
        endStep();
        return;
    }
    popup = panel->gameObject();
    // The delegate captures the world instead of this, so the answer doesn't need the component to
    // be alive; isPlay has to be static for that to compile.
    engine::World* w = &world();
    shell::PublicPopup::yesAnoPopupOpen(
        kPromptText,
        shell::CustomDelegate([w] {
            engine::platform::Platform::current().openURL(w->settings().getString(kVideoUrlKey, kDefaultVideoUrl));
            isPlay = true;
        }),
        nullptr);
}

// Works over two passes: one sees the popup active and sets isOk, a later one finds it closed or
// gone and ends the step. A popup not yet active therefore doesn't count as closed.
void Hplayer::update() {
    if (isOk && (!popup || !popup->activeInHierarchy())) {
        isOk = false;
        engine::platform::Platform::current().setRunInBackground(true);
        popup.reset();
        endStep();
    }
    if (gameObject()->name() == kPromptName && popup && popup->activeInHierarchy() && !isOk) {
        isOk = true;
        gameObject()->setName("");  // so this happens once
    }
}

// The full-screen movie pauses the app while it plays: its end shows as the resume.
void Hplayer::onApplicationPause(bool paused) {
    if (paused || !isMoPlayer) return;
    // Cleared first, so later resumes don't end the step again.
    isMoPlayer = false;
    endStep();
}

void Hplayer::endStep() { shell::HandOver::endTutorial(); }

void Hplayer::onDestroy() { popup.reset(); }

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::Hplayer)
