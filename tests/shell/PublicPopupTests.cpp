// The shared dialogs: the order in which answers hide, close and call back, the detail panels'
// closing, the shop and inventory openers, and finding the component.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "shell/Charge_Popup.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using shell::CustomDelegate;
using shell::PublicPopup;
using shell::PublicPopUpType;

namespace {

// The dialog root with the panels the dialogs touch, every panel off.
const char* kScene = R"({"objects": [{"name": "GameScene", "children": [{"name": "UI Root", "children": [
  {"name": "PopUpUI", "components": [{"type": "PublicPopup"}], "children": [
    {"name": "TextPopup21000", "active": false, "children": [
      {"name": "Label", "components": [{"type": "ui.Label"}]},
      {"name": "TextPopupButton1"}, {"name": "TextPopupButton2"}, {"name": "TextPopupButton3"}]},
    {"name": "Item_Popup", "active": false, "components": [{"type": "Animator"}, {"type": "ui.TweenScale"}],
     "children": [{"name": "Sprite", "active": false}, {"name": "Flare01"}, {"name": "Flare02"}, {"name": "Flare03"},
                  {"name": "Fail"}, {"name": "Great"}, {"name": "Success"}, {"name": "ResultButton"}]},
    {"name": "Fallower_Popup_Cha", "active": false, "components": [{"type": "Animator"}, {"type": "ui.TweenScale"}],
     "children": [{"name": "Sprite", "active": false}, {"name": "Flare01"}, {"name": "Flare02"}, {"name": "Flare03"}]},
    {"name": "Mon_Popup_Cha", "active": false, "components": [{"type": "Animator"}, {"type": "ui.TweenScale"}],
     "children": [{"name": "Sprite", "active": false}, {"name": "Flare01"}, {"name": "Flare02"}, {"name": "Flare03"}]},
    {"name": "Charge", "active": false}
  ]}]}]}]})";

// Each test loads the scene afresh and works on the one dialog component found through My(). An
// answer is given by handing the button's object straight to popupButtonEvent, so no touch input
// or hit test is involved. What happened is read from the panels' active flags, curPopupType and
// the entries in calls.
struct Dialogs : ::testing::Test {
    // Declared first so that it outlives the world, whose teardown closes the dialogs.
    std::vector<std::string> calls;
    TestLoop loop;

    // A failed ASSERT here makes gtest skip the test body, so the tests may use popup() without a
    // null check. The error count is checked because a mistake in kScene could otherwise surface
    // later as a missing panel.
    void SetUp() override {
        loop.writeContent("scenes/Popups.json", kScene);
        ASSERT_TRUE(loop.world().loadSceneNow("Popups"));
        ASSERT_EQ(loop.world().contentErrors(), 0);
        loop.step();
        ASSERT_NE(popup(), nullptr);
    }
    PublicPopup* popup() { return PublicPopup::My(); }
    // Paths are relative to the dialog root, as in "Item_Popup/Flare01". A path that matches
    // nothing gives null, and shown() needs one that exists in kScene.
    GameObject* child(const std::string& path) {
        auto* t = popup()->transform()->find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Reads the object's own flag, not the state of its parents. A panel can thus count as shown
    // while the dialog root is off, which is what lets the tests tell a closed panel from a merely
    // covered one.
    bool shown(const std::string& path) { return child(path)->activeSelf(); }
    bool textShown() { return shown("TextPopup21000"); }
    void press(const char* button) { popup()->popupButtonEvent(child(std::string("TextPopup21000/") + button)); }
    // The type as its enum number, as it appears in the expected strings: 0 is non, 3 is monster
    // and 4 is text. Renumbering the enum changes those strings.
    std::string typeName() { return std::to_string(static_cast<int>(popup()->curPopupType)); }
    // A callback that records its name with what it sees: the text panel shown or not and the type.
    CustomDelegate record(const std::string& name) {
        // The state is read when the callback runs, not when it is recorded. "close hidden 4"
        // therefore means that the panel was already off while the type was still text.
        return CustomDelegate([this, name] { calls.push_back(name + (textShown() ? " shown " : " hidden ") + typeName()); });
    }
    std::string label() { return child("TextPopup21000/Label")->getComponent<ui::Label>()->text(); }
};

}  // namespace

// Yes and OK: hidden, close callback, type reset, then the answer. No: the answer first.
TEST_F(Dialogs, AnswersHideCloseAndCallBackInTheirOrder) {
    struct Case {
        bool okDialog;
        const char* pressed;
        std::vector<std::string> expected;
    };
    // In the first case the panel goes off, the close callback sees "hidden 4", the type drops to
    // 0 and only then does yes run. In the second, no runs while everything is still open. The
    // last case presses an object that is no button: nothing is called and the dialog stays open.
    const std::vector<Case> cases = {
        {false, "TextPopupButton1", {"close hidden 4", "yes hidden 0"}},
        {false, "TextPopupButton2", {"no shown 4", "close hidden 4"}},
        {true, "TextPopupButton3", {"close hidden 4", "yes hidden 0"}},
        {false, "Label", {}},
    };
    for (const auto& c : cases) {
        calls.clear();
        if (c.okDialog) PublicPopup::okPopupOpen("t", record("yes"), record("no"));
        else PublicPopup::yesAnoPopupOpen("t", record("yes"), record("no"));
        popup()->publicPopupDelegate += record("close");
        press(c.pressed);
        EXPECT_EQ(calls, c.expected) << c.pressed;
        // An empty list stands for an ignored press, after which the type must still be text.
        EXPECT_EQ(popup()->curPopupType, c.expected.empty() ? PublicPopUpType::text : PublicPopUpType::non);
        // The ignored press leaves its close callback pending. Without this it would fire at a
        // later close, at the latest when the world is torn down.
        popup()->publicPopupDelegate.clear();
    }
    // Relies on the Label case being last: it left its dialog open, so the type is still text and
    // a null press must not change that.
    popup()->popupButtonEvent(nullptr);  // no object: nothing
    EXPECT_EQ(popup()->curPopupType, PublicPopUpType::text);
}

// Follows from the order of the answers. Yes runs after the close, so the dialog it opens is left
// alone. No runs before the close, which then hides the dialog just opened.
TEST_F(Dialogs, ADialogOpenedByYesStaysAndOneOpenedByNoIsClosedAtOnce) {
    PublicPopup::yesAnoPopupOpen("first", CustomDelegate([] { PublicPopup::okPopupOpen("after yes"); }), nullptr);
    press("TextPopupButton1");
    EXPECT_TRUE(textShown());
    EXPECT_EQ(label(), "after yes");
    EXPECT_EQ(popup()->curPopupType, PublicPopUpType::text);

    PublicPopup::yesAnoPopupOpen("second", nullptr, CustomDelegate([] { PublicPopup::okPopupOpen("after no"); }));
    press("TextPopupButton2");
    EXPECT_FALSE(textShown());
    // The text proves that the second dialog did open before the close hid it.
    EXPECT_EQ(label(), "after no");
    EXPECT_EQ(popup()->curPopupType, PublicPopUpType::non);
}

// The text dialogs share one panel and one pair of answers, so opening another overwrites both
// callbacks. Here no1 must not appear in calls.
TEST_F(Dialogs, ASecondDialogReplacesTextAndBothAnswersAndOkNeverRunsNo) {
    PublicPopup::yesAnoPopupOpen("first", record("yes1"), record("no1"));
    PublicPopup::yesAnoPopupOpen("second", record("yes2"), record("no2"));
    EXPECT_EQ(label(), "second");
    press("TextPopupButton2");
    EXPECT_EQ(calls, (std::vector<std::string>{"no2 shown 4"}));

    calls.clear();
    PublicPopup::okPopupOpen("ok", record("ok"), record("no"));
    // The OK layout hides the No button, so the no callback passed along has nothing to trigger
    // it.
    EXPECT_FALSE(shown("TextPopup21000/TextPopupButton2"));
    press("TextPopupButton3");
    EXPECT_EQ(calls, (std::vector<std::string>{"ok hidden 0"}));
    // A dialog without callbacks answers without calling anything.
    calls.clear();
    PublicPopup::okPopupOpen("plain");
    press("TextPopupButton3");
    EXPECT_TRUE(calls.empty());
}

// textPopupOpen changes the text but leaves the button flags alone, so what it shows depends on
// the dialog before it: buttons 1 and 2 after a yes/no dialog, button 3 after an OK dialog.
TEST_F(Dialogs, TextPopupOpenKeepsThePreviousButtons) {
    PublicPopup::yesAnoPopupOpen("a", nullptr, nullptr);
    PublicPopup::textPopupOpen("b", nullptr, nullptr);
    EXPECT_TRUE(shown("TextPopup21000/TextPopupButton1"));
    EXPECT_TRUE(shown("TextPopup21000/TextPopupButton2"));
    EXPECT_FALSE(shown("TextPopup21000/TextPopupButton3"));
    PublicPopup::okPopupOpen("c");
    PublicPopup::textPopupOpen("d", nullptr, nullptr);
    EXPECT_FALSE(shown("TextPopup21000/TextPopupButton1"));
    EXPECT_FALSE(shown("TextPopup21000/TextPopupButton2"));
    EXPECT_TRUE(shown("TextPopup21000/TextPopupButton3"));
    EXPECT_EQ(label(), "d");
}

TEST_F(Dialogs, CloseWhileNoneFiresThePendingCallbackOnceAndFollowerCallbacksCollect) {
    // The panels are switched on directly, which leaves the type at non. close() then has no panel
    // to pick and only runs the waiting callback.
    child("Item_Popup")->setActive(true);
    child("TextPopup21000")->setActive(true);
    popup()->publicPopupDelegate += record("pending");
    popup()->close();
    EXPECT_EQ(calls, (std::vector<std::string>{"pending shown 0"}));
    EXPECT_TRUE(shown("Item_Popup"));
    popup()->close();
    // The first close emptied the callback list, so the second adds no entry.
    EXPECT_EQ(calls.size(), 1u);

    calls.clear();
    auto mon = std::make_shared<shell::Monster>(1, "m", 0.0f, 0);
    PublicPopup::monPublicPopupOpen(mon, record("first"));
    // Opening again while the first is open adds to the close callbacks instead of replacing them,
    // unlike the answers of a text dialog.
    PublicPopup::monPublicPopupOpen(mon, record("second"));
    EXPECT_EQ(popup()->curPopupType, PublicPopUpType::monster);
    popup()->close();
    popup()->close();
    // One close runs both in the order they were added, and the second close runs none. They see
    // "shown" because the text panel, switched on above, is not touched by closing a monster
    // detail, and 3 because the type is reset after the callbacks.
    EXPECT_EQ(calls, (std::vector<std::string>{"first shown 3", "second shown 3"}));
}

// The OK dialog overwrites the detail's type with text, so answering it closes the text panel only
// and the detail below stays up.
TEST_F(Dialogs, ATextDialogOverADetailLeavesTheDetailShown) {
    PublicPopup::itemPublicPopupOpen(std::make_shared<shell::Item>(1, "i", 0.0f, 0));
    child("Item_Popup")->setActive(true);
    PublicPopup::okPopupOpen("over");
    press("TextPopupButton3");
    EXPECT_FALSE(textShown());
    EXPECT_TRUE(shown("Item_Popup"));
}

TEST_F(Dialogs, ClosingADetailResetsItsPanelsAndAllCloseLeavesTheText) {
    for (const char* p : {"Item_Popup", "Fallower_Popup_Cha", "Mon_Popup_Cha", "TextPopup21000"}) child(p)->setActive(true);
    // Sets the type that makes the next close pick the item panel alone; the other three stay on.
    PublicPopup::itemResultItem(std::make_shared<shell::Item>(1, "i", 0.0f, 0));
    popup()->close();
    EXPECT_FALSE(shown("Item_Popup"));
    EXPECT_FALSE(child("Item_Popup")->getComponent<Animator>()->enabled());
    EXPECT_FALSE(child("Item_Popup")->getComponent<ui::TweenScale>()->enabled());
    // Sprite starts off in kScene and the flares and result parts start on, so closing must flip
    // both groups.
    EXPECT_TRUE(shown("Item_Popup/Sprite"));
    for (const char* c : {"Flare01", "Flare02", "Flare03", "Fail", "Great", "Success", "ResultButton"})
        EXPECT_FALSE(shown(std::string("Item_Popup/") + c)) << c;
    EXPECT_TRUE(shown("Fallower_Popup_Cha"));

    // The type is already non here, so allClose cannot be going by it: it resets the remaining
    // detail panels regardless. The text panel is the exception and stays.
    popup()->allClose();
    for (const char* p : {"Fallower_Popup_Cha", "Mon_Popup_Cha"}) {
        EXPECT_FALSE(shown(p)) << p;
        EXPECT_FALSE(child(p)->getComponent<Animator>()->enabled()) << p;
        EXPECT_TRUE(shown(std::string(p) + "/Sprite")) << p;
        EXPECT_FALSE(shown(std::string(p) + "/Flare02")) << p;
    }
    EXPECT_TRUE(textShown());
    EXPECT_EQ(popup()->curPopupType, PublicPopUpType::non);
}

TEST_F(Dialogs, DisablingTheComponentClosesEveryPanelAndFiresTheCallbackOnce) {
    child("Item_Popup")->setActive(true);
    child("Mon_Popup_Cha")->setActive(true);
    PublicPopup::okPopupOpen("open");
    popup()->publicPopupDelegate += record("closed");
    // Switching the root off runs the component's disable path. The own flags checked below show
    // that each panel was closed itself and is not just hidden by its parent.
    popup()->gameObject()->setActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"closed hidden 4"}));
    for (const char* p : {"TextPopup21000", "Item_Popup", "Mon_Popup_Cha"}) EXPECT_FALSE(shown(p)) << p;
    EXPECT_EQ(popup()->curPopupType, PublicPopUpType::non);
    // Every opener shows the root again.
    PublicPopup::okPopupOpen("again");
    EXPECT_TRUE(popup()->gameObject()->activeSelf());
}

// The shop is no dialog type of its own. The type stays text, so OK still closes the text dialog,
// and the shop remains on top of that.
TEST_F(Dialogs, TheShopOpensOnItsTabWithoutChangingTheType) {
    PublicPopup::okPopupOpen("open");
    PublicPopup::chargePopupOpen(2);
    EXPECT_EQ(shell::Charge_Popup::tab, 2);
    EXPECT_TRUE(shown("Charge"));
    EXPECT_EQ(popup()->curPopupType, PublicPopUpType::text);
    press("TextPopupButton3");
    EXPECT_TRUE(shown("Charge"));
}

TEST_F(Dialogs, AnErrorDialogLogsItsDetailOnlyInADeveloperBuild) {
    for (int developer : {0, 1}) {
        loop.world().settings().setInt(PublicPopup::kDeveloperBuildKey, developer);
        // Emptied in each round so that a line from an earlier round cannot satisfy the check.
        log::clearCaptured();
        PublicPopup::errorPopupOpen("error text", "detail of the error " + std::to_string(developer));
        EXPECT_EQ(log::capturedContains("detail of the error"), developer == 1) << developer;
        EXPECT_EQ(label(), "error text");
        // An error dialog uses the OK layout, with button 3 alone.
        EXPECT_TRUE(shown("TextPopup21000/TextPopupButton3"));
        EXPECT_FALSE(shown("TextPopup21000/TextPopupButton1"));
    }
}

// A slot of the inventory opens its detail; one outside it (or empty) is logged and changes nothing.
TEST_F(Dialogs, AnInventorySlotOpensItsDetailAndABadSlotChangesNothing) {
    // userInfo is static and outlives the test, so it is put back at the end. The checks in
    // between are EXPECTs, because a failing ASSERT would return before the restore.
    auto saved = shell::UserData::userInfo;
    shell::UserData::userInfo = shell::UserInfo::Create();
    shell::UserData::userInfo->hasItem = {std::make_shared<shell::Item>(1, "i", 0.0f, 0), nullptr};
    shell::UserData::userInfo->hasMonster = {std::make_shared<shell::Monster>(1, "m", 0.0f, 0)};
    struct Case {
        PublicPopUpType type;
        int slot;
        PublicPopUpType expected;
        bool logged;
    };
    // With two item slots, slot 1 exists but holds null and slot 2 is one past the end; -1 lies
    // below the range. The etc type does not look at the slot, so 99 is accepted.
    const std::vector<Case> cases = {
        {PublicPopUpType::item, 0, PublicPopUpType::item, false},
        {PublicPopUpType::monster, 0, PublicPopUpType::monster, false},
        {PublicPopUpType::item, 1, PublicPopUpType::non, true},
        {PublicPopUpType::item, 2, PublicPopUpType::non, true},
        {PublicPopUpType::monster, -1, PublicPopUpType::non, true},
        {PublicPopUpType::etc, 99, PublicPopUpType::etc, false},
    };
    for (const auto& c : cases) {
        popup()->curPopupType = PublicPopUpType::non;
        // With the root off beforehand, its flag shows whether the opener went through: on after a
        // good slot, still off after a bad one.
        popup()->gameObject()->setActive(false);
        log::clearCaptured();
        PublicPopup::publicPopupOpen(c.type, c.slot);
        EXPECT_EQ(popup()->curPopupType, c.expected) << c.slot;
        EXPECT_EQ(popup()->gameObject()->activeSelf(), !c.logged) << c.slot;
        EXPECT_EQ(log::capturedContains("holds nothing"), c.logged) << c.slot;
    }
    shell::UserData::userInfo = saved;
}

TEST_F(Dialogs, MyFindsTheComponentAgainAfterItWasDestroyed) {
    PublicPopup* first = popup();
    EXPECT_EQ(PublicPopup::my.get(), first);
    loop.world().destroy(first->gameObject());
    loop.step();
    // The cached component went with its object and the world holds no other, so My() gives null
    // and not a stale pointer.
    EXPECT_EQ(PublicPopup::My(), nullptr);
    loop.writeContent("scenes/Popups.json", kScene);
    ASSERT_TRUE(loop.world().loadSceneNow("Popups"));
    PublicPopup* second = PublicPopup::My();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->name(), "PopUpUI");
    EXPECT_EQ(PublicPopup::my.get(), second);
}
