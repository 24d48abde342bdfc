// The plunder overlay on the demo root scene's panel "UI Root/RN_UI/Tuto_Plunder", started by the
// demo hub the way the game starts it (33000 and 210000 recorded): the first text over the home
// screen, the plunder button's unlock and ringed arrow, the wait for the plunder search, and the
// second half that "SearchEnd" starts, with its own arrow and the record of 36000.
#include "support/DemoRoad.h"

#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/Tuto_Plunder.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using tutorials::TutorialManager;
using tutorials::Tuto_Plunder;

namespace {

const std::vector<std::string> kObjects = {"MainCollider", "PlunderCollider", "PlunderCollider_1", "PlunderCollider_2",
                                           "PlunderCollider_3", "TutorialGuide"};

struct PlunderOverlay : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        recorded() = {"150000", "33000", "210000"};
        hub()->setActive(true);  // the hub starts the overlay the frame after it shows
        loop.step(2);
        ASSERT_TRUE(panel()->activeSelf());
    }
    GameObject* hub() { return under(Tuto_Plunder::kHub); }
    GameObject* panel() { return under(Tuto_Plunder::kPanelPath); }
    Tuto_Plunder* overlay() { return panel()->getComponent<Tuto_Plunder>(); }
    GameObject* object(const std::string& name) { return under(std::string(Tuto_Plunder::kPanelPath) + "/" + name); }
    // The six objects now shown, in the panel's order.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto& n : kObjects)
            if (object(n)->activeSelf()) out.push_back(n);
        return out;
    }
    // A tap on one of the panel's areas, through its bound click.
    void tap(const std::string& area) { object(area)->sendMessage("OnClick"); }
    static std::string row(int r) { return shell::AutoXmlParser::Instance->getXmlAttributeIndexItem(Tuto_Plunder::kSheet, "sdialogue", r); }
    std::vector<std::string> texts() { return floatingTexts(); }
    // The pooled guide arrow beside the plunder button, when shown.
    Transform* buttonArrow() {
        Transform* a = hub()->transform()->find("Sprite/Button_Plunder/TutorialGuide");
        return a && a->gameObject()->activeSelf() ? a : nullptr;
    }
    size_t records() { return std::count(asked.begin(), asked.end(), "user/tutorial/update/ index=36000"); }
    bool listed() { return std::count(recorded().begin(), recorded().end(), Tuto_Plunder::kId) > 0; }
    // From the start to the wait for the search: the first text, its tap and the unlock.
    void toTheWait() {
        run(1.05);
        ASSERT_EQ(texts(), std::vector<std::string>{row(0)});
        tap("MainCollider");
        run(1.2);
        ASSERT_TRUE(buttonArrow());
    }
    std::string arrowSprite() { return object("TutorialGuide")->transform()->find("Sprite")->gameObject()->getComponent<ui::Sprite>()->spriteName(); }
    bool ring() { return object("TutorialGuide")->transform()->find("round")->gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(PlunderOverlay, TheSheetHoldsFiveTextsInEveryLanguage) {
    for (int r = 0; r <= 4; ++r)
        for (const char* column : {"sdialogue", "sdialogueeng", "sdialoguejpn", "sdialoguech"})
            EXPECT_FALSE(shell::AutoXmlParser::Instance->getXmlAttributeIndexItem(Tuto_Plunder::kSheet, column, r).empty()) << column << r;
}

// Enabled, the panel shows only "MainCollider"; its text comes 1 s later and waits for its tap;
// then the plunder button unlocks and the ringed arrow stays on it: nothing is recorded without
// the search.
TEST_F(PlunderOverlay, TheFirstHalfEndsWithTheRingedArrowOnThePlunderButton) {
    EXPECT_EQ(shown(), std::vector<std::string>{"MainCollider"});
    tap("MainCollider");  // nothing waits yet
    run(0.9);
    EXPECT_TRUE(texts().empty());
    run(0.15);
    ASSERT_EQ(texts(), std::vector<std::string>{row(0)});
    run(2);
    EXPECT_EQ(texts(), std::vector<std::string>{row(0)});
    EXPECT_FALSE(buttonArrow());
    tap("MainCollider");
    loop.step();
    EXPECT_TRUE(texts().empty());
    run(1.2);
    Transform* arrow = buttonArrow();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->find("round")->gameObject()->activeSelf());
    EXPECT_FALSE(under("UI Root/MainUI/Sprite/Button_Plunder/Tutorial_IconLock")->activeSelf());
    run(20);
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_EQ(shown(), std::vector<std::string>{"MainCollider"});
    EXPECT_TRUE(buttonArrow());
    EXPECT_EQ(records(), 0u);
}

// The second half, one case per server answer: the colliders swapped, rows 1 to 3 each waiting for
// a tap with the overlay's arrow (no ring, "GuideArrowC") from row 2 on, row 4 without a tap with
// the arrow moved onto the plunder button and ringed; 36000 recorded 2 s after it and listed
// whatever the answer; the panel hidden 2 s after that.
TEST_F(PlunderOverlay, TheSearchEndRunsTheSecondHalfAndListsTheStepWhateverTheAnswer) {
    for (const char* reply : {"1", "0"}) {
        SCOPED_TRACE(reply);
        replies["user/tutorial/update/"] = reply;
        recorded() = {"150000", "33000", "210000"};
        asked.clear();
        overlay()->_bSearchEnd = false;
        under("UI Root/MainUI/Sprite/Button_Plunder/Tutorial_IconLock")->setActive(true);  // locked again
        panel()->setActive(false);
        panel()->setActive(true);
        toTheWait();
        if (HasFatalFailure()) return;
        panel()->sendMessage("SearchEnd");
        loop.step();
        EXPECT_FALSE(buttonArrow());
        EXPECT_EQ(shown(), (std::vector<std::string>{"PlunderCollider", "PlunderCollider_1", "PlunderCollider_2", "PlunderCollider_3"}));
        struct Row {
            int row;
            bool arrow;
        };
        for (const Row& r : {Row{1, false}, Row{2, true}, Row{3, true}}) {
            SCOPED_TRACE(r.row);
            EXPECT_EQ(texts(), std::vector<std::string>{row(r.row)});
            EXPECT_EQ(object("TutorialGuide")->activeSelf(), r.arrow);
            if (r.arrow) {
                EXPECT_EQ(object("TutorialGuide")->transform()->localPosition(), Tuto_Plunder::kArrowFirst);
                EXPECT_FALSE(ring());
                EXPECT_EQ(arrowSprite(), "GuideArrowC");
            }
            run(1);
            EXPECT_EQ(texts(), std::vector<std::string>{row(r.row)});
            tap(r.row == 1 ? "PlunderCollider_3" : "PlunderCollider");
            loop.step();
        }
        EXPECT_EQ(texts(), std::vector<std::string>{row(4)});
        EXPECT_EQ(shown(), (std::vector<std::string>{"PlunderCollider_1", "PlunderCollider_2", "TutorialGuide"}));
        EXPECT_EQ(object("TutorialGuide")->transform()->localPosition(), Tuto_Plunder::kArrowLast);
        EXPECT_TRUE(ring());
        EXPECT_EQ(arrowSprite(), "GuideArrow");
        run(1.9);
        EXPECT_EQ(records(), 0u);
        EXPECT_EQ(texts(), std::vector<std::string>{row(4)});
        run(0.15);
        EXPECT_TRUE(texts().empty());
        EXPECT_EQ(records(), 1u);
        EXPECT_TRUE(listed());
        EXPECT_TRUE(panel()->activeSelf());
        run(1.75);  // the record came within the last 0.15 s
        EXPECT_TRUE(panel()->activeSelf());
        run(0.4);
        EXPECT_FALSE(panel()->activeSelf());
        EXPECT_FALSE(object("TutorialGuide")->activeSelf());
    }
}

// A search that ends while the first text still waits stops the first half: no unlock follows and
// the plunder screen's texts begin at once.
TEST_F(PlunderOverlay, ASearchEndDuringTheFirstTextStopsTheFirstHalf) {
    run(1.05);
    ASSERT_EQ(texts(), std::vector<std::string>{row(0)});
    panel()->sendMessage("SearchEnd");
    loop.step();
    EXPECT_EQ(texts(), std::vector<std::string>{row(1)});
    tap("PlunderCollider");
    run(2);
    EXPECT_EQ(texts(), std::vector<std::string>{row(2)});
    EXPECT_FALSE(buttonArrow());
    EXPECT_TRUE(under("UI Root/MainUI/Sprite/Button_Plunder/Tutorial_IconLock")->activeSelf());
}

// After a search has ended, hiding and showing the panel again starts nothing: no collider, no
// text, no unlock.
TEST_F(PlunderOverlay, AfterTheSearchEndedALaterShowingStartsNothing) {
    toTheWait();
    if (HasFatalFailure()) return;
    panel()->sendMessage("SearchEnd");
    loop.step();
    panel()->setActive(false);
    loop.step();
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(overlay()->_bSearchEnd);
    panel()->setActive(true);
    run(3);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(records(), 0u);
}

// While the first half waits for the search, "MainCollider" is hidden whenever the home HUD is
// (another scene is shown under the persistent panel) and shown again when the HUD comes back; the
// wait goes on, so a later search end still runs the second half.
TEST_F(PlunderOverlay, TheMainColliderFollowsTheHomeHud) {
    toTheWait();
    if (HasFatalFailure()) return;
    hub()->setActive(false);
    loop.step();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(panel()->activeSelf());
    run(2);
    EXPECT_TRUE(shown().empty());
    hub()->setActive(true);
    loop.step();
    EXPECT_EQ(shown(), std::vector<std::string>{"MainCollider"});
    hub()->setActive(false);
    loop.step();
    panel()->sendMessage("SearchEnd");
    loop.step();
    EXPECT_EQ(texts(), std::vector<std::string>{row(1)});
    hub()->setActive(true);
    loop.step(2);
    EXPECT_FALSE(object("MainCollider")->activeSelf());  // the plunder screen's areas now
}
