/*
 * Takes a rating of one to five stars and thanks the player for it, opening the store page for a
 * high one. TouchStar keeps the rating in nStarCount, and TouchButtonReview acts on it and hides
 * the popup.
 */
#include "shell/ReviewPopup.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"

namespace shell {

namespace {
constexpr int kMaxStars = 5;
// Ratings of 4 and 5 open the store page; 1 to 3 get just the thanks.
constexpr int kStoreStars = 4;
}  // namespace

void ReviewPopup::describe(engine::TypeInfo<ReviewPopup>& t) {
    t.base<engine::Behaviour>();
    t.field("stars", &ReviewPopup::stars);
    t.method("TouchStar", &ReviewPopup::TouchStar);
    t.method("TouchButtonReview", &ReviewPopup::TouchButtonReview);
    t.method("TouchButtonNotnow", &ReviewPopup::TouchButtonNotnow);
}

// The rating is read from the touched object's name: "Star3" gives 3 and lights stars[0] to
// stars[2]. All stars go dark first, so choosing 2 after 5 leaves two lit. A null object or
// another name sets the rating to 0.
void ReviewPopup::TouchStar(engine::GameObject* go) {
    nStarCount = 0;
    for (auto& star : stars) light(star.get(), false);
    for (int i = 1; go && i <= kMaxStars; ++i) {
        if (go->name() == "Star" + std::to_string(i)) {
            nStarCount = i;
            break;
        }
    }
    for (int i = 0; i < nStarCount && i < static_cast<int>(stars.size()); ++i) light(stars[static_cast<size_t>(i)].get(), true);
}

void ReviewPopup::TouchButtonReview(engine::GameObject*) {
    // Without a rating the player gets a prompt and this popup stays open, so a star can still be
    // chosen.
    if (nStarCount <= 0) {
        PublicPopup::okPopupOpen(LanguageMgr::_Instance().getLabelLanguageString("ReviewPopup_Label4"));
        return;
    }
    if (nStarCount >= kStoreStars)
        engine::platform::Platform::current().openURL(world().settings().getString(kStoreUrlKey, kDefaultStoreUrl));
    PublicPopup::okPopupOpen(LanguageMgr::_Instance().getInCodeLanguageString(kThanksText));
    gameObject()->setActive(false);
}

void ReviewPopup::TouchButtonNotnow(engine::GameObject*) { gameObject()->setActive(false); }

void ReviewPopup::light(engine::GameObject* star, bool on) const {
    auto* t = star ? star->transform()->find("On") : nullptr;
    if (t) t->gameObject()->setActive(on);
    else ELOG_ERROR("content error: the review popup's star \"{}\" has no \"On\"", star ? star->name() : "(none)");
}

}  // namespace shell

ENGINE_DESCRIBED(shell::ReviewPopup)
