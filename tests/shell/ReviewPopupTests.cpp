// The review panel on the demo root scene: the stars, the review and not-now buttons, and the
// home scene showing a reserved panel once.
#include "support/DemoRoad.h"

#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "shell/LevelLoader.h"
#include "shell/MainScene.h"
#include "shell/PublicPopup.h"
#include "shell/ReviewPopup.h"

#include <algorithm>

using namespace engine;
using shell::MainScene;
using shell::ReviewPopup;

namespace {

// Builds on the demo set-up and works on the panel in its scene, which is switched on before each
// test. Buttons are pressed by calling their handlers directly.
struct Review : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        // A failed ASSERT in the base only returns from the base's SetUp, so it has to be asked
        // for here before the scene is used.
        if (HasFatalFailure()) return;
        panel()->setActive(true);
        ASSERT_NE(popup(), nullptr);
    }
    void TearDown() override {
        // The flag is static. Left set, it would make the home scene of a later test show the
        // panel.
        MainScene::m_bIsReservdReviewPopup = false;
        DemoRoad::TearDown();
    }
    GameObject* panel() { return under("UI Root/PopUpUI/Review_Popup"); }
    ReviewPopup* popup() { return panel()->getComponent<ReviewPopup>(); }
    GameObject* star(int i) { return under("UI Root/PopUpUI/Review_Popup/Star" + std::to_string(i)); }
    int lit() {
        int n = 0;
        // Stars are numbered from 1, and a star counts as lit when its "On" child is active.
        for (int i = 1; i <= 5; ++i) n += star(i)->transform()->find("On")->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    std::string dialog() {
        auto* text = under("UI Root/PopUpUI/TextPopup21000");
        if (!text->activeSelf()) return "";
        return text->transform()->find("Label")->gameObject()->getComponent<ui::Label>()->text();
    }
    size_t opened() { return platform::Platform::current().openedUrls().size(); }
};

}  // namespace

TEST_F(Review, StarsLightUpToTheTouchedOne) {
    struct Step {
        int touched;
        int lit;
    };
    // Touching the same star again keeps the count at 3, so it is no toggle. Going from 3 to 1
    // must also switch stars 2 and 3 off.
    const Step steps[] = {{3, 3}, {3, 3}, {1, 1}, {5, 5}};
    for (const auto& s : steps) {
        popup()->TouchStar(star(s.touched));
        EXPECT_EQ(popup()->nStarCount, s.lit);
        EXPECT_EQ(lit(), s.lit) << "after star " << s.touched;
    }
    // Something that is no star clears them.
    popup()->TouchStar(panel());
    EXPECT_EQ(lit(), 0);
}

TEST_F(Review, TheReviewButtonThanksAndOpensTheStoreForFourOrMore) {
    struct Case {
        int stars;
        bool store;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}, Case{5, true}, Case{1, false}}) {
        // The round before closed the panel and left the thanks dialog up, so both are put back
        // first.
        panel()->setActive(true);
        under("UI Root/PopUpUI/TextPopup21000")->setActive(false);
        popup()->TouchStar(star(c.stars));
        // Opened addresses add up over the rounds, so only the difference counts: 0 to 0 for three
        // stars, 0 to 1 for four, 1 to 2 for five, and 2 to 2 for one.
        size_t before = opened();
        popup()->TouchButtonReview(nullptr);
        EXPECT_EQ(dialog(), ReviewPopup::kThanksText) << c.stars;
        EXPECT_FALSE(panel()->activeSelf()) << c.stars;
        EXPECT_EQ(opened() - before, c.store ? 1u : 0u) << c.stars;
        if (c.store) {
            EXPECT_EQ(platform::Platform::current().openedUrls().back(), ReviewPopup::kDefaultStoreUrl);
        }
    }
}

TEST_F(Review, WithoutAStarTheButtonAsksForOneAndThePanelStays) {
    popup()->TouchButtonReview(nullptr);
    EXPECT_EQ(dialog(), "별점을 선택해 주세요");
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_EQ(opened(), 0u);
    // Not now needs no star: it closes the panel that the review button has just refused to close.
    popup()->TouchButtonNotnow(nullptr);
    EXPECT_FALSE(panel()->activeSelf());
}

TEST_F(Review, TheHomeSceneShowsAReservedPanelOnce) {
    // SetUp switched the panel on; off again, only the home scene can be what shows it.
    panel()->setActive(false);
    MainScene::m_bIsReservdReviewPopup = true;
    shell::LevelLoader::My()->LoadLevel("11010002");
    loop.step();
    ASSERT_EQ(scene(), "11010002");
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_FALSE(MainScene::m_bIsReservdReviewPopup);
    // asked holds the requests sent. rfind with position 0 matches only at the start, so this
    // counts the requests that save the review time, whatever the time is.
    auto saved = std::count_if(asked.begin(), asked.end(),
                               [](const std::string& a) { return a.rfind("user/review/save lastReviewTime=", 0) == 0; });
    EXPECT_EQ(saved, 1);
    // The next entry finds no reservation.
    panel()->setActive(false);
    shell::LevelLoader::My()->LoadLevel("11010002");
    loop.step();
    EXPECT_FALSE(panel()->activeSelf());
}
