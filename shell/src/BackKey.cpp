/*
 * Answers the back key by clicking a button of an open popup: the kNo button is tried first, then
 * kOk. When neither is found and the popup has no current type, it opens a question popup that is
 * handed a callback quitting the program.
 */
#include "shell/BackKey.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"

namespace shell {

bool BackKey::pressShown(const char* buttonName) {
    engine::GameObject* button = engine::GameObject::find(buttonName);
    if (!button) return false;
    button->sendMessage("OnClick");
    return true;
}

void BackKey::answer() {
    if (pressShown(PublicPopup::kNo) || pressShown(PublicPopup::kOk)) return;
    PublicPopup* popup = PublicPopup::My();
    if (!popup || popup->curPopupType != PublicPopUpType::non) return;
    PublicPopup::yesAnoPopupOpen(LanguageMgr::Instance().getInCodeLanguageString(kQuitQuestion), quitCallback(), nullptr);
}

// The delegate is built once in a static, so the returned reference stays valid after this call.
// The world is looked up when the delegate runs, not when it is built.
const CustomDelegate& BackKey::quitCallback() {
    static const CustomDelegate quit([] {
        engine::World& w = engine::World::current();
        engine::platform::Platform::current().quit(w);
    });
    return quit;
}

}  // namespace shell
