/*
 * Drives the hub screen in a simulated engine world: its labels, buttons, event offer, mail badge
 * and review reward. The fixture writes a small scene, fills a table, creates a player and
 * installs a request sender that records instead of sending. A test then edits the player or the
 * tables, activates the hub and steps frames. The hub rereads that state when it is shown, so
 * cases that share one hub hide it and show it again. Results come from object visibility, label
 * texts, the captured log, recorded requests and unit hand-backs. Much of this state is static, so
 * teardown resets it for the next test.
 */
#include "bremto/QDManager.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/Dominion.h"
#include "shell/MainScene.h"
#include "shell/MorVane.h"
#include "shell/ResLabel.h"
#include "shell/ServerLink.h"
#include "shell/Stage.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "territory/HomePlacement.h"
#include "territory/MainUI.h"
#include "territory/MainUserLeadHeroIcon.h"
#include "tutorials/TutorialManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using territory::MainUI;

namespace {

// The persistent root with a small hub: labels, the event button, the mail badge, the box, the
// chat pair and a few buttons; the dialog root with its text panel; the overlay's deck panel
// and bar; the panels the buttons show.
const char* kHubScene = R"({"objects": [{"name": "GameScene", "children": [
  {"name": "SingletonObject", "children": [{"name": "TutorialManager", "components": [{"type": "TutorialManager"}]}]},
  {"name": "UI Root", "children": [
  {"name": "UI Camera", "children": [{"name": "Start"}]},
  {"name": "MainUI", "active": false, "components": [{"type": "MainUI"}], "children": [
    {"name": "Sprite", "children": [
      {"name": "User_Info", "children": [{"name": "Anchor_TopLeft", "children": [
        {"name": "UserInfo", "children": [{"name": "NickName", "components": [{"type": "ui.Label"}]},
                                          {"name": "Fame", "components": [{"type": "ui.Label"}]}]},
        {"name": "UserInfo_L", "children": [{"name": "LevelLabel", "components": [{"type": "ui.Label", "fields": {"text": "-"}}]}]}]}]},
      {"name": "temp", "children": [
        {"name": "Button_EventGacha", "active": false, "components": [{"type": "ui.Sprite", "fields": {"spriteName": "GiftBox_00"}}],
         "children": [{"name": "Time", "components": [{"type": "ui.Label"}]}]},
        {"name": "Button_Mail", "children": [{"name": "Record_Count", "active": false}]},
        {"name": "Button_Defence"}]},
      {"name": "Button_Quest", "children": [{"name": "Record_Count"}]},
      {"name": "Button_Record", "children": [{"name": "Record_Count"}]},
      {"name": "LeadHeroIcon", "active": false, "components": [{"type": "ui.Sprite"}, {"type": "MainUserLeadHeroIcon"}]},
      {"name": "Chat", "children": [
        {"name": "ChatA", "children": [{"name": "ChatA_Button"}]},
        {"name": "ChatB", "active": false, "children": [{"name": "ChatB_Button"}]}]}]},
    {"name": "Sub", "active": false},
    {"name": "GachaBox", "active": false, "children": [
      {"name": "Filter"}, {"name": "Filter2", "active": false},
      {"name": "Item", "children": [{"name": "1", "active": false}, {"name": "2", "active": false}, {"name": "3", "active": false}]}]}]},
  {"name": "PopUpUI", "components": [{"type": "PublicPopup"}], "children": [
    {"name": "TextPopup21000", "active": false, "children": [{"name": "Label", "components": [{"type": "ui.Label"}]},
      {"name": "TextPopupButton1"}, {"name": "TextPopupButton2"}, {"name": "TextPopupButton3"}]}]},
  {"name": "VelUI", "components": [{"type": "VelUI"}], "children": [{"name": "DefenseDeckUI", "active": false},
    {"name": "ResourceTap", "active": false},
    {"name": "EventGachaPopup", "active": false, "children": [
      {"name": "DiaCard", "children": [{"name": "Charg_1", "children": [{"name": "Title", "components": [{"type": "ui.Label"}]}]}]},
      {"name": "TicketCard", "children": [{"name": "Charg_1", "children": [{"name": "Title", "components": [{"type": "ui.Label"}]}]}]}]}]},
  {"name": "CharRoomUI", "active": false},
  {"name": "RN_UI", "children": [{"name": "ContinentReward", "active": false}, {"name": "PlunderLog", "active": false},
    {"name": "Achievement", "active": false}, {"name": "Popup_Clan", "active": false}, {"name": "Popup_Profile", "active": false},
    {"name": "Tuto_Store", "active": false}, {"name": "Tuto_Plunder", "active": false}]}]}]}]})";

// 2026-01-01T09:00 in the test loop's clock: the event rows are placed around it.
struct HomeMapProbe : shell::MainScene::HomeMap {
    // Not owned: it points at the fixture's vector, so the probe must not be used after the
    // fixture is gone. TearDown installs another home map in its place for that reason.
    std::vector<std::string>* calls;
    explicit HomeMapProbe(std::vector<std::string>* c) : calls(c) {}
    void prepare(shell::MainScene&) override {}
    void beginPlacement(shell::MainScene&) override {}
    void unload(shell::MainScene&) override {}
    void setMoveHeroToManager(shell::MainScene&) override {
        // The scene's name at the moment of the call goes into the record, which proves the order:
        // "units back in Hub" can only appear if the units were handed back before the scene
        // changed.
        auto* s = engine::World::current().activeScene();
        calls->push_back(std::string("units back in ") + (s ? s->name() : "?"));
    }
};

// Requests in the order they were sent. The variable outlives the fixture, so SetUp empties it and
// tests with several cases empty it again.
std::vector<std::string> g_sent;
std::string recordRequest(const std::string& path, shell::ServerLink::Method, const shell::ServerLink::Form& form) {
    // One request becomes one line, the path followed by the form's fields in their own order,
    // such as "user/tutorial/update/ index=159999". Expected texts therefore depend on the field
    // order too.
    std::string line = path;
    for (auto& [k, v] : form) line += " " + k + "=" + v;
    g_sent.push_back(line);
    return path == "user/tutorial/update/" ? "1" : "";  // the server's answer to a tutorial record
}

class Hub : public ::testing::Test {
protected:
    // Each test gets its own fixture object and so its own world; only the statics carry over from
    // one test to the next.
    engine::TestLoop loop;
    shell::AutoXmlParser* store = nullptr;
    std::vector<std::string> calls;
    // The sender that was installed before the test, kept so that TearDown can put it back.
    shell::ServerLink::Sender server = nullptr;

    void SetUp() override {
        loop.writeContent("scenes/Hub.json", kHubScene);
        // Every scene a button can load, each with a bare root, so that a load succeeds without
        // the real content. A button test for a further scene needs its name in this list.
        for (const char* scene : {"Castle", "Gold", "Forge", "Hero_Altar", "OM_Plunder_AA", "RaidMap", "OM_Bar", "01013001", "World Map_Re"})
            loop.writeContent(std::string("scenes/") + scene + ".json", R"({"objects": [{"name": "Root"}]})");
        ASSERT_TRUE(loop.world().loadSceneNow("Hub"));
        // The root with the hub and its panels has to survive the scene changes that the buttons
        // cause, since at() starts each lookup from it. The table store below is kept for the same
        // reason.
        loop.world().dontDestroyOnLoad(engine::GameObject::find("GameScene"));
        // No tutorial is running from here on; with another name set, the hub would hold back its
        // event offer.
        tutorials::TutorialManager::My()->curTutorialName = tutorials::TutorialManager::kEnd;
        store = loop.create("Tables")->addComponent<shell::AutoXmlParser>();
        loop.world().dontDestroyOnLoad(store->gameObject());
        shell::AutoXmlParser::Instance = store;
        store->isInit = true;
        // The two levels lie on either side of the limit that decides what ButtonE does: 7999
        // opens the hero room and 8000 loads scene 01013001.
        sheet("territory", {"idataindex", "ilevel"}, {{"99010001", "7999"}, {"99010002", "8000"}});
        shell::UserData::userInfo = shell::UserInfo::Create();
        user().myTerritoryIndex = "99010001";
        user().player_name = "Arin";
        user().fameRatings = 1234;
        server = shell::ServerLink::installed();
        shell::ServerLink::install(recordRequest);
        g_sent.clear();
        loop.step();
    }
    // The statics refer to objects of this fixture's world and would outlive them, so they are
    // cleared here, while the loop still exists.
    void TearDown() override {
        shell::ServerLink::install(server);
        shell::MainScene::installHomeMap(std::make_shared<territory::HomePlacement>());
        shell::MainScene::my = {};
        MainUI::my = {};
        // The review test's delegate captures a local counter by reference, and that counter is
        // gone once the test body ends, so the delegate must not be called again.
        shell::ResLabel::labelUpdate.clear();
        shell::UserData::userInfo.reset();
        shell::AutoXmlParser::Instance = nullptr;
        tutorials::TutorialManager::my = {};
    }
    shell::UserInfo& user() { return *shell::UserData::userInfo; }
    // Stores a table by column: the cells of one row share an index across the columns, so a test
    // can later change one cell, as in ["iclose"][4] for the fifth row. Rows should be full,
    // because a short one leaves its last columns a cell behind and shifts later rows there. An
    // existing table of that name is replaced.
    void sheet(const char* name, std::vector<std::string> columns, std::vector<std::vector<std::string>> rows) {
        shell::Sheet s;
        // Naming the column creates it, so it exists even when the table has no rows.
        for (auto& c : columns) s[c];
        for (auto& row : rows)
            for (size_t i = 0; i < columns.size() && i < row.size(); ++i) s[columns[i]].push_back(row[i]);
        store->xmlData[name] = s;
    }
    MainUI* hub() { return MainUI::My(); }
    // Looks up a path below the persistent root and gives null when the root or a step of the path
    // is missing.
    engine::GameObject* at(const std::string& path) {
        auto* root = engine::GameObject::find("GameScene");
        auto* t = root ? root->transform()->find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    engine::GameObject* inHub(const std::string& path) { return at(std::string("UI Root/MainUI/") + path); }
    // Reads the object's own flag and not its parents', so a child of a hidden hub can still count
    // as shown. A path that does not exist reads as not shown.
    bool shown(const std::string& path) { return at(path) && at(path)->activeSelf(); }
    // The path must exist and carry a label; unlike shown(), this does not check for null.
    std::string label(const std::string& path) { return at(path)->getComponent<engine::ui::Label>()->text(); }
    // Gives an empty text while the panel is hidden, so a text left in the label by an earlier
    // message is not taken for a new one.
    std::string dialog() { return shown("UI Root/PopUpUI/TextPopup21000") ? label("UI Root/PopUpUI/TextPopup21000/Label") : ""; }
    // The extra frame lets work run that the hub puts off until after the activation. A test that
    // wants the state read again has to hide the hub first.
    void show() {
        hub()->gameObject()->setActive(true);
        loop.step();
    }
    // A touch on a button of that name (made under the hub when the scene has none).
    void touch(const std::string& name) {
        // The name may be a path below the hub, such as "Sprite/Chat/ChatA/ChatA_Button". The
        // handler is called directly, without going through input, so a hidden button can be
        // touched as well. A button made here stays under the hub and is found by the next touch
        // of that name.
        auto* t = hub()->transform()->find(name);
        engine::GameObject* go = t ? t->gameObject() : loop.create(name, hub()->transform());
        hub()->iconTouch(go);
    }
    // A home controller whose hand-back of the units is recorded.
    void homeWithProbe() {
        // The probe writes into calls, which keeps growing over the touches of a test; cases that
        // compare it exactly have to clear it first.
        shell::MainScene::installHomeMap(std::make_shared<HomeMapProbe>(&calls));
        auto* home = loop.create("HomeRoot");
        home->setActive(false);
        shell::MainScene::my = engine::Ref<shell::MainScene>(home->addComponent<shell::MainScene>());
    }
    // The clock the event rows must be built from, in milliseconds: an hour is 3,600,000.
    int64_t nowMillis() { return shell::VelLib::getNowTime(); }
};

}  // namespace

TEST_F(Hub, ShowingFillsTheLabelsFromThePlayerAndHidesTheStartButton) {
    // Hero 1 stands second in the list, so a level of 17 shows that the label goes by charIndex
    // and not by position, which would give 9.
    shell::Char first, second;
    first.charIndex = 2;
    first.level = 9;
    second.charIndex = 1;
    second.level = 17;
    user().charList = {first, second};
    show();
    EXPECT_EQ(label("UI Root/MainUI/Sprite/User_Info/Anchor_TopLeft/UserInfo/NickName"), "Arin");
    EXPECT_EQ(label("UI Root/MainUI/Sprite/User_Info/Anchor_TopLeft/UserInfo/Fame"), "1234");
    EXPECT_EQ(label("UI Root/MainUI/Sprite/User_Info/Anchor_TopLeft/UserInfo_L/LevelLabel"), "17");
    EXPECT_FALSE(shown("UI Root/UI Camera/Start"));
    hub()->gameObject()->setActive(false);
    user().charList = {first};  // no hero 1: the level stays as it was
    show();
    EXPECT_EQ(label("UI Root/MainUI/Sprite/User_Info/Anchor_TopLeft/UserInfo_L/LevelLabel"), "17");
}

// The store overlay comes first; the plunder overlay once the store's 33000 is recorded.
TEST_F(Hub, TheNextFrameStartsTheStoreOrThePlunderOverlay) {
    struct Case {
        std::vector<std::string> recorded;
        bool plunder, store;
    };
    // The rows fit two conditions: the store overlay needs 150000 without 33000, and the plunder
    // overlay needs 210000 and 33000 without 36000. With 210000 missing, recording 33000 therefore
    // leaves neither of them.
    const Case cases[] = {{{"210000", "150000"}, false, true},
                          {{"210000", "150000", "36000"}, false, true},
                          {{"210000", "150000", "33000"}, true, false},
                          {{"150000"}, false, true},
                          {{"150000", "33000"}, false, false},
                          {{}, false, false},
                          // Both overlays' ids are recorded: neither shows.
                          {{"210000", "150000", "33000", "36000"}, false, false}};
    for (const auto& c : cases) {
        // The earlier case may have left an overlay shown, and nothing in the hiding of the hub is
        // relied on to close it.
        at("UI Root/RN_UI/Tuto_Plunder")->setActive(false);
        at("UI Root/RN_UI/Tuto_Store")->setActive(false);
        hub()->gameObject()->setActive(false);
        user().tutorialListInfo = c.recorded;
        hub()->gameObject()->setActive(true);
        EXPECT_FALSE(shown("UI Root/RN_UI/Tuto_Plunder"));  // not in the frame of the showing
        loop.step();
        loop.step();
        EXPECT_EQ(shown("UI Root/RN_UI/Tuto_Plunder"), c.plunder) << c.recorded.size();
        EXPECT_EQ(shown("UI Root/RN_UI/Tuto_Store"), c.store) << c.recorded.size();
    }
}

TEST_F(Hub, SceneButtonsReturnTheHomeUnitsFirstExceptTheBarAndTheHeroScene) {
    struct Case {
        const char* button;
        const char* scene;
        bool unitsBack;
        // The default territory has level 7999; only the ButtonE row needs the one at 8000, where
        // the button leads to a scene instead of the hero room.
        const char* territory = "99010001";
    };
    const Case cases[] = {{"ButtonA", "Castle", true},          {"ButtonB", "Gold", true},
                          {"ButtonC", "Forge", true},           {"ButtonD", "Hero_Altar", true},
                          {"Button_Plunder", "OM_Plunder_AA", true}, {"Button_Boss", "RaidMap", true},
                          {"Button_VIP", "OM_Bar", false},      {"ButtonE", "01013001", false, "99010002"}};
    for (const auto& c : cases) {
        // The previous case ended in another scene, so the hub's scene is loaded again, and my is
        // cleared below so that hub() looks the hub up anew.
        ASSERT_TRUE(loop.world().loadSceneNow("Hub"));
        loop.step();
        MainUI::my = {};
        calls.clear();
        homeWithProbe();
        user().myTerritoryIndex = c.territory;
        show();
        engine::log::clearCaptured();
        touch(c.button);
        // The scene change asked for by the touch takes effect in this frame, so the active scene
        // is read only after it.
        loop.step();
        ASSERT_NE(loop.world().activeScene(), nullptr);
        EXPECT_EQ(loop.world().activeScene()->name(), c.scene) << c.button;
        EXPECT_TRUE(engine::log::capturedContains(std::string("scene ") + c.scene + " loads without the black screen"))
            << c.button;
        // Comparing the whole list checks three things at once: the hand-back happened, it
        // happened once, and Hub was still the active scene. For the bar and the hero scene the
        // list must be empty.
        EXPECT_EQ(calls, c.unitsBack ? std::vector<std::string>{"units back in Hub"} : std::vector<std::string>{}) << c.button;
    }
}

// A button whose scene the content lacks keeps home as it is: the units stay on the map, the hub
// stays shown, no scene change is asked for (nor the tip screen), and the line names the scene.
TEST_F(Hub, AButtonWhoseSceneIsMissingChangesNothing) {
    struct Case {
        const char* button;
        const char* scene;
        const char* territory = "99010001";
    };
    const Case cases[] = {{"ButtonA", "Castle"},
                          {"Button_Boss", "RaidMap"},
                          {"Button_VIP", "OM_Bar"},
                          {"ConQuest", "World Map_Re"},
                          {"ButtonE", "01013001", "99010002"}};
    homeWithProbe();
    // The hub's scene has no tip screen, so one is added here; without it, the check that the tip
    // stays hidden would have nothing to look at.
    auto* tip = loop.create("LoadingTip", at("UI Root/RN_UI")->transform());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Taking away the scene file is what makes the scene missing. The other scenes stay until
        // their own case, so each touch meets one missing scene of its own.
        std::filesystem::remove(loop.contentRoot() / "scenes" / (std::string(c.scene) + ".json"));
        user().myTerritoryIndex = c.territory;
        tip->setActive(false);
        show();
        calls.clear();
        engine::log::clearCaptured();
        touch(c.button);
        // Three frames give a wrongly requested scene change the time to show itself; checking
        // right after the touch could miss it.
        loop.step(3);
        EXPECT_EQ(loop.world().activeScene()->name(), "Hub");
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(shown("UI Root/MainUI"));
        EXPECT_FALSE(tip->activeSelf());
        // At level 8000 the missing hero scene must not fall back to the room that lower levels
        // get.
        EXPECT_FALSE(shown("UI Root/CharRoomUI"));
        EXPECT_TRUE(engine::log::capturedContains(std::string("hub: the scene \"") + c.scene + "\" is not in the content"));
        EXPECT_FALSE(engine::log::capturedContains("loads without the black screen"));
    }
}

TEST_F(Hub, TheHeroRoomOpensUpToLevel7999AndTheConquestGoesThroughTheTipScreen) {
    homeWithProbe();
    show();
    // The room is a panel of the same scene, so the hub gives way to it but the units are not
    // handed back: calls stays empty.
    touch("ButtonE");
    EXPECT_TRUE(shown("UI Root/CharRoomUI"));
    EXPECT_FALSE(shown("UI Root/MainUI"));
    EXPECT_TRUE(calls.empty());
    // Opening the room hid the hub, so it is shown again before the next touch.
    show();
    auto* tip = loop.create("LoadingTip", at("UI Root/RN_UI")->transform());
    tip->setActive(false);
    touch("ConQuest");
    EXPECT_EQ(calls, std::vector<std::string>{"units back in Hub"});
    EXPECT_TRUE(tip->activeSelf());  // the tip screen shown and sent the scene
}

TEST_F(Hub, PanelButtonsShowTheirPanelAndHideTheirBadge) {
    show();
    struct Case {
        const char* button;
        const char* panel;
        // Null for a button without a badge; the checks on the badge are then skipped.
        const char* badge;
    };
    const Case cases[] = {{"Sprite/temp/Button_Mail", "UI Root/RN_UI/ContinentReward", "UI Root/MainUI/Sprite/temp/Button_Mail/Record_Count"},
                          {"Sprite/Button_Quest", "UI Root/RN_UI/PlunderLog", "UI Root/MainUI/Sprite/Button_Quest/Record_Count"},
                          {"Sprite/Button_Record", "UI Root/RN_UI/Achievement", "UI Root/MainUI/Sprite/Button_Record/Record_Count"},
                          {"Button_Guild", "UI Root/RN_UI/Popup_Clan", nullptr},
                          {"User_Info", "UI Root/RN_UI/Popup_Profile", nullptr}};
    for (const auto& c : cases) {
        // Switched on by hand, since the mail badge starts hidden and its later hidden state would
        // prove nothing.
        if (c.badge) at(c.badge)->setActive(true);
        EXPECT_FALSE(shown(c.panel)) << c.button;
        touch(c.button);
        EXPECT_TRUE(shown(c.panel)) << c.button;
        if (c.badge) {
            EXPECT_FALSE(shown(c.badge)) << c.button;
        }
    }
}

TEST_F(Hub, NotReadyButtonsSayItAndTheChatPairTogglesAndOthersDoNothing) {
    show();
    for (const char* b : {"Button_Slaver", "Merchant"}) {
        // Hidden before each touch, so the text read afterwards comes from this button and not
        // from the one before.
        at("UI Root/PopUpUI/TextPopup21000")->setActive(false);
        touch(b);
        EXPECT_EQ(dialog(), "준비중입니다.") << b;
    }
    // Touching A's button opens ChatB and hides that button, not the whole of ChatA; B's button
    // turns both back.
    touch("Sprite/Chat/ChatA/ChatA_Button");
    EXPECT_TRUE(shown("UI Root/MainUI/Sprite/Chat/ChatB"));
    EXPECT_FALSE(shown("UI Root/MainUI/Sprite/Chat/ChatA/ChatA_Button"));
    touch("Sprite/Chat/ChatB/ChatB_Button");
    EXPECT_FALSE(shown("UI Root/MainUI/Sprite/Chat/ChatB"));
    EXPECT_TRUE(shown("UI Root/MainUI/Sprite/Chat/ChatA/ChatA_Button"));
    // The defence button and unknown names change nothing: no scene, no panel, no dialog.
    at("UI Root/PopUpUI/TextPopup21000")->setActive(false);
    homeWithProbe();
    // The last name differs from ButtonA only in its case, so it shows that names are matched
    // exactly. The probe installed above would record a hand-back if one of these touches started
    // a scene change.
    for (const char* b : {"Sprite/temp/Button_Defence", "Button_Unknown", "buttona"}) {
        touch(b);
        loop.step();
        EXPECT_EQ(loop.world().activeScene()->name(), "Hub") << b;
        EXPECT_EQ(dialog(), "") << b;
        EXPECT_TRUE(shown("UI Root/MainUI")) << b;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(Hub, TheDeckModeHidesTheHubAndShowsTheDeckPanelAndTheBar) {
    show();
    // The call switches off the hub's own object, so the hub's hiding work runs as well.
    hub()->CameraZoomIn();
    EXPECT_FALSE(shown("UI Root/MainUI"));
    EXPECT_TRUE(shown("UI Root/VelUI/DefenseDeckUI"));
    EXPECT_TRUE(shown("UI Root/VelUI/ResourceTap"));
}

TEST_F(Hub, TheCouponBoxIsOneCopyOfItsTemplateAtScaleOne) {
    // The template has scale 2 so that a copy that merely keeps the template's scale fails the
    // check for 1.
    loop.writeContent("Resources/QD/Prefab/Cupon_Popup.prefab", R"({"name": "Cupon_Popup", "scale": [2, 2, 2]})");
    loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
    show();
    touch("Button_Coupon");
    auto* box = inHub("Cupon_Popup");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(box->transform()->localScale().x, 1.0f);
    // With the box hidden but still under the hub, a second call has to show that same box again
    // instead of making another. The count over the hub's children would otherwise be 2.
    box->setActive(false);
    hub()->CreateCouponPopup();
    int copies = 0;
    for (int i = 0; i < hub()->transform()->childCount(); ++i) copies += hub()->transform()->child(i)->gameObject()->name() == "Cupon_Popup";
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(box->activeSelf());
}

TEST_F(Hub, TheLeadHeroIconNamesTheLeadsPortraitEachTimeItShows) {
    show();
    // The index counts from 0 and the name from 1: lead 0 gives "17090101" and lead 4 gives
    // "17090501". The icon is switched off and on each time because it picks its name when it
    // becomes active.
    for (int lead : {0, 4}) {
        user().leadCharIndex = lead;
        inHub("Sprite/LeadHeroIcon")->setActive(false);
        inHub("Sprite/LeadHeroIcon")->setActive(true);
        EXPECT_EQ(inHub("Sprite/LeadHeroIcon")->getComponent<engine::ui::Sprite>()->spriteName(),
                  "17090" + std::to_string(lead + 1) + "01");
    }
}

TEST_F(Hub, TheCountdownReadsHoursAndMinutesWithTwoDigitsAtLeast) {
    // Hours do not wrap at a day, so 100 hours read "100:00". The rest is rounded down to whole
    // minutes: 3,900,000 ms are 65 minutes and read "01:05", while 59,999 ms still read "00:00".
    const std::pair<int64_t, const char*> cases[] = {
        {100LL * 3'600'000, "100:00"}, {3'600'000 + 5 * 60'000, "01:05"}, {59'999, "00:00"}, {10LL * 3'600'000 + 59 * 60'000, "10:59"}};
    // One string serves all the cases, so the call must replace its content; appending would
    // already fail on the second row.
    std::string sb;
    for (auto [ms, text] : cases) {
        MainUI::countdownText(sb, ms);
        EXPECT_EQ(sb, text) << ms;
    }
}

TEST_F(Hub, TheFirstOpenEventNotDrawnIsOfferedWithItsBoxAndCountdown) {
    const int64_t now = nowMillis();
    const std::string n = std::to_string(now);
    // Exactly 65 minutes from now, which reads "01:05". One millisecond less would round down to
    // "01:04", so the opening, the closing and the showing all have to share the same now.
    const std::string hour = std::to_string(now + 3'600'000 + 5 * 60'000);
    sheet("gachaticket", {"Igachaeventindex", "iopen", "iclose", "gachaticket"},
          {{"1", std::to_string(now + 600'000), hour, "3"},    // not open yet
           {"2", std::to_string(now - 100), std::to_string(now - 1), "3"},  // closed
           {"3", "", hour, "3"},                                // no open time
           {"4", n, hour, "2"},                                 // opens now: offered first
           {"5", std::to_string(now - 10), n, "1"}});          // closes now: offered once 4 is drawn
    show();
    const std::string button = "UI Root/MainUI/Sprite/temp/Button_EventGacha";
    EXPECT_TRUE(shown(button));
    EXPECT_EQ(hub()->strSelectedGachaIndex, "4");
    // The sprite follows the row's gachaticket value: 2 gives GiftBox_01 here and 1 gives
    // GiftBox_02 for the row offered later.
    EXPECT_EQ(at(button)->getComponent<engine::ui::Sprite>()->spriteName(), "GiftBox_01");
    EXPECT_EQ(label(button + "/Time"), "01:05");
    user().presentGachaHistory = {"04"};  // drawn: compared as numbers
    hub()->gameObject()->setActive(false);
    EXPECT_FALSE(shown(button));
    // The frame in show() has moved the clock past the first now, so row 5 would already be
    // closed. Its close is set to the present again, right before the hub is shown, to hit the
    // exact limit.
    store->xmlData["gachaticket"]["iclose"][4] = std::to_string(nowMillis());  // row 5 closes at this showing
    show();
    EXPECT_EQ(hub()->strSelectedGachaIndex, "5");
    EXPECT_EQ(at(button)->getComponent<engine::ui::Sprite>()->spriteName(), "GiftBox_02");
    // The event closes exactly now: the countdown's first run finds nothing left and hides it.
    EXPECT_FALSE(shown(button));
}

TEST_F(Hub, TheCountdownTicksEachSecondAndHidesTheButtonAtZero) {
    const int64_t now = nowMillis();
    // 61.5 seconds read "00:01". After three seconds 58.5 are left, which read "00:00" although
    // the event is still open, so the button must stay; a minute later the close has passed and it
    // goes.
    sheet("gachaticket", {"Igachaeventindex", "iopen", "iclose", "gachaticket"},
          {{"7", std::to_string(now), std::to_string(now + 61'500), "1"}});
    show();
    const std::string button = "UI Root/MainUI/Sprite/temp/Button_EventGacha";
    EXPECT_EQ(label(button + "/Time"), "00:01");
    // The loop runs 60 frames to a second, so 60 * 3 frames are three seconds of its clock.
    for (int i = 0; i < 60 * 3; ++i) loop.step();  // three seconds
    EXPECT_EQ(label(button + "/Time"), "00:00");
    EXPECT_TRUE(shown(button));
    for (int i = 0; i < 60 * 60; ++i) loop.step();  // a minute more: past the close
    EXPECT_FALSE(shown(button));
    EXPECT_FALSE(hub()->isInvoking("countdown"));
}

TEST_F(Hub, HidingStopsTheCountdownHidesTheButtonAndClosesTheSubWindow) {
    const int64_t now = nowMillis();
    sheet("gachaticket", {"Igachaeventindex", "iopen", "iclose", "gachaticket"},
          {{"7", std::to_string(now), std::to_string(now + 600'000), "1"}});
    show();
    // The hub remembers the window it opened in subWindowGO. Hiding the hub must both close that
    // window and empty the reference, or a later hiding would act on a stale one.
    hub()->subWindowOpen("Sub");
    EXPECT_TRUE(shown("UI Root/MainUI/Sub"));
    EXPECT_TRUE(hub()->isInvoking("countdown"));
    hub()->gameObject()->setActive(false);
    EXPECT_FALSE(hub()->isInvoking("countdown"));
    EXPECT_FALSE(shown("UI Root/MainUI/Sprite/temp/Button_EventGacha"));
    EXPECT_FALSE(shown("UI Root/MainUI/Sub"));
    EXPECT_FALSE(hub()->subWindowGO);
}

TEST_F(Hub, WhileATutorialRunsTheEventButtonAndTheBadgeStayHidden) {
    const int64_t now = nowMillis();
    sheet("gachaticket", {"Igachaeventindex", "iopen", "iclose", "gachaticket"},
          {{"7", std::to_string(now), std::to_string(now + 600'000), "1"}});
    tutorials::TutorialManager::My()->curTutorialName = "TutorialFirstPlay";
    show();
    EXPECT_FALSE(shown("UI Root/MainUI/Sprite/temp/Button_EventGacha"));
    // The offer is not merely hidden: no event is chosen at all while the tutorial runs.
    EXPECT_TRUE(hub()->strSelectedGachaIndex.empty());
    tutorials::TutorialManager::My()->curTutorialName = tutorials::TutorialManager::kEnd;
    // The end of the tutorial is noticed at a showing, so the hub is hidden and shown again to get
    // the offer.
    hub()->gameObject()->setActive(false);
    show();
    EXPECT_TRUE(shown("UI Root/MainUI/Sprite/temp/Button_EventGacha"));
}

TEST_F(Hub, TheEventButtonSaysTheDrawIsNotReadyAndTheEventStaysOnOffer) {
    const int64_t now = nowMillis();
    sheet("gachaticket", {"Igachaeventindex", "iopen", "iclose", "gachaticket"},
          {{"7", std::to_string(now), std::to_string(now + 600'000), "1"}});
    show();
    // The touch only brings up the message. The history stays empty, since an entry there would
    // count the event as drawn and take it off the offer at the next showing.
    hub()->CreateEventGachaPopup(inHub("Sprite/temp/Button_EventGacha"));
    EXPECT_EQ(dialog(), "준비중입니다.");
    EXPECT_TRUE(user().presentGachaHistory.empty());
    EXPECT_TRUE(shown("UI Root/MainUI/Sprite/temp/Button_EventGacha"));
}

TEST_F(Hub, AReplyShowsTheBoxRecordsTheDrawAndSwapsTheFiltersTwoSecondsAfterThePrize) {
    struct Case {
        const char* boxType;
        const char* reply;
        const char* card;  // the overlay card expected, "" none
    };
    // Numbers in the reply may come as text or as numbers: "4" and 7 are both read as item types,
    // 30 and "2" as counts. Type 4 leads to the DiaCard and 7 to the TicketCard, while 11 and a
    // reply that is not JSON lead to no card but still open the box and record the draw.
    const Case cases[] = {{"1", R"({"itemType": "4", "itemIndex": 0, "itemCount": 30})", "DiaCard"},
                          {"2", R"({"itemType": 7, "itemIndex": 0, "itemCount": "2"})", "TicketCard"},
                          {"9", R"({"itemType": "11"})", ""}, {"3", "not json", ""}};
    for (const auto& c : cases) {
        hub()->gameObject()->setActive(false);
        show();
        // Set after show(), because a showing chooses the offer itself and could overwrite both
        // values.
        hub()->strSelectedGachaIndex = "12";
        hub()->strSelectedGachaBoxType = c.boxType;
        user().presentGachaHistory.clear();
        std::vector<std::string> opened;
        hub()->eventGachaReply(0, c.reply);
        EXPECT_TRUE(shown("UI Root/MainUI/GachaBox")) << c.reply;
        EXPECT_EQ(user().presentGachaHistory, std::vector<std::string>{"12"});
        // The template's name is the box type, so exactly one is shown for "1" to "3" and none for
        // "9".
        for (const char* t : {"1", "2", "3"})
            EXPECT_EQ(shown(std::string("UI Root/MainUI/GachaBox/Item/") + t), std::string(t) == c.boxType) << c.reply;
        // No animation plays: the sound and clip at once, 1 s, the prize, 2 s, the filters.
        for (int i = 0; i < 60 + 5; ++i) loop.step();
        // 65 frames are the one second before the prize and five frames to spare. The box template
        // is gone by then, but the first filter must still be there.
        for (const char* t : {"1", "2", "3"}) EXPECT_FALSE(shown(std::string("UI Root/MainUI/GachaBox/Item/") + t));
        EXPECT_TRUE(shown("UI Root/MainUI/GachaBox/Filter")) << c.reply;
        // Another 120 frames make 185 since the reply, just past the three seconds at which the
        // filters swap.
        for (int i = 0; i < 2 * 60; ++i) loop.step();
        EXPECT_TRUE(shown("UI Root/MainUI/GachaBox/Filter2")) << c.reply;
        EXPECT_FALSE(shown("UI Root/MainUI/GachaBox/Filter")) << c.reply;
        // A case without a card checks that the DiaCard is hidden, which also shows that the card
        // from the first case did not stay behind.
        EXPECT_EQ(shown(std::string("UI Root/VelUI/EventGachaPopup/") + (*c.card ? c.card : "DiaCard")), *c.card != 0)
            << c.reply;
        // Closing has to put the filters back as they were, or the next draw would open on the
        // second one.
        hub()->CloseGachaBox(nullptr);
        EXPECT_FALSE(shown("UI Root/MainUI/GachaBox"));
        EXPECT_TRUE(shown("UI Root/MainUI/GachaBox/Filter"));
        EXPECT_FALSE(shown("UI Root/MainUI/GachaBox/Filter2"));
        EXPECT_FALSE(shown("UI Root/VelUI/EventGachaPopup"));
        EXPECT_EQ(dialog(), "우편함으로 보상이 지급되었습니다.");
    }
}

TEST_F(Hub, TheMailBadgeShowsWhileATributeCanBeCollected) {
    sheet("continent", {"Continentname"}, {{"North"}, {"East"}});
    auto realm = std::make_shared<shell::MorVane>();
    auto dominion = std::make_shared<shell::Dominion>();
    auto stage = std::make_shared<shell::Stage>();
    stage->stageClearCount = 1;
    dominion->morvaneStageList.push_back(stage);
    realm->dominionList.push_back(dominion);
    user().morvaneData.push_back(realm);
    auto tribute = std::make_shared<shell::TributeStage>();
    // The player shares this object with the test, so the edits in the loop below reach the hub
    // without storing it again.
    user().tributes.push_back(tribute);
    const std::string badge = "UI Root/MainUI/Sprite/temp/Button_Mail/Record_Count";
    struct Case {
        int clears;
        std::optional<std::string> take;
        bool shows;
    };
    // The badge needs a clear to collect from and no collection today: an empty time means nothing
    // was taken yet, and a take from the day before no longer counts.
    const Case cases[] = {{0, "", false}, {1, "", true}, {1, "20251231", true}, {1, "20260101", false}};  // today 2026-01-01
    for (const auto& c : cases) {
        tribute->tributeClearCount = c.clears;
        tribute->lastTakeTime = c.take;
        // The badge starts in the opposite state, so every row passes only if the showing really
        // set it, also where it has to stay hidden.
        at(badge)->setActive(!c.shows);
        hub()->gameObject()->setActive(false);
        show();
        EXPECT_EQ(shown(badge), c.shows) << c.clears << " " << c.take.value_or("-");
    }
}

namespace {
// Plays a script of pause and resume steps to its end.
void play(engine::TestLoop& loop, const std::string& text) {
    engine::input::InputScript script;
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's checks
    // still run.
    ASSERT_TRUE(script.parse(text));
    // At most 1,800 frames, or 30 seconds; a script that does not end then fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 60 * 30 && !script.finished(); ++i) {
        script.beforeFrame(loop.world());
        loop.step();
    }
    ASSERT_TRUE(script.finished());
}
}  // namespace

TEST_F(Hub, TheReviewRewardGoesToTheServerRecordsItsGuardAndUpdatesTheClientOnce) {
    int redraws = 0;
    // Stands in for the resource labels: a count of at least 1 shows that the new amount was
    // announced to them.
    shell::ResLabel::labelUpdate = shell::CustomDelegate([&redraws] { ++redraws; });
    // 36000 is the record without which no return counts towards the reward.
    user().tutorialListInfo = {"36000"};
    user().resourcesSet(shell::ResourcesName::diamond, 5);
    show();
    play(loop, "pause\nwait 3s\nresume\n");  // a first short absence only marks the return
    EXPECT_TRUE(hub()->isReviewUrlPageView);
    EXPECT_TRUE(g_sent.empty());
    EXPECT_EQ(dialog(), "");
    play(loop, "pause\nwait 1s\nresume\n");  // the second return grants, whatever its length
    // The order matters as well as the content: the 10 diamonds are charged first and the guard
    // 159999 is recorded after that.
    EXPECT_EQ(g_sent, (std::vector<std::string>{"user/charge/package honor=0 diamond=10 gold=0",
                                                "user/tutorial/update/ index=159999"}));
    EXPECT_EQ(user().tutorialListInfo, (std::vector<std::string>{"36000", "159999"}));
    // 5 from the start and the 10 granted; the client adds the sum itself.
    EXPECT_EQ(user().resourcesGet(shell::ResourcesName::diamond), 15);
    EXPECT_EQ(dialog(), "참여해 주셔서 감사합니다!!");
    EXPECT_GE(redraws, 1);
    EXPECT_TRUE(user().isReview);
    // Later returns do nothing, and neither does a new run whose player state has the guard.
    g_sent.clear();
    play(loop, "pause\nwait 6s\nresume\n");
    // Clearing the flag imitates a new run, in which only the player's recorded list survives. The
    // guard 159999 in that list must hold back a second grant by itself, even after 6 seconds
    // away.
    user().isReview = false;
    hub()->gameObject()->setActive(false);
    show();
    play(loop, "pause\nwait 6s\nresume\n");
    EXPECT_TRUE(g_sent.empty());
    EXPECT_EQ(user().resourcesGet(shell::ResourcesName::diamond), 15);
}

TEST_F(Hub, TheReviewRewardNeedsThePlunderTutorialAndALongAbsenceGrantsAtOnce) {
    struct Case {
        std::vector<std::string> recorded;
        bool isReview;
        const char* script;
        bool grants;
    };
    // At 60 frames a second and 10,000,000 ticks to the second, 5 s land exactly on the limit and
    // grant, while 4.9 s are 294 frames or 49,000,000 ticks and fall short. The last three rows
    // are long enough and fail on another condition each.
    const Case cases[] = {
        {{"36000"}, false, "pause\nwait 5s\nresume\n", true},     // 300 frames: 50,000,000 ticks, above the limit
        {{"36000"}, false, "pause\nwait 4.9s\nresume\n", false},  // short: only the mark
        {{}, false, "pause\nwait 6s\nresume\n", false},            // before the plunder tutorial
        {{"36000"}, true, "pause\nwait 6s\nresume\n", false},      // already reviewed
        {{"36000", "159999"}, false, "pause\nwait 6s\nresume\n", false},
    };
    for (const auto& c : cases) {
        hub()->gameObject()->setActive(false);
        user().tutorialListInfo = c.recorded;
        user().isReview = c.isReview;
        user().resourcesSet(shell::ResourcesName::diamond, 0);
        g_sent.clear();
        show();
        play(loop, c.script);
        EXPECT_EQ(user().resourcesGet(shell::ResourcesName::diamond), c.grants ? 10 : 0) << c.script;
        // A grant sends two requests, the charge and the guard's record; without a grant not even
        // one may go out.
        EXPECT_EQ(g_sent.size(), c.grants ? 2u : 0u) << c.script;
    }
    // A hidden hub does not count returns.
    hub()->gameObject()->setActive(false);
    // Everything else would allow a grant here, with 36000 recorded, no guard and 6 seconds away,
    // so only the hidden hub can be what stops it.
    user().tutorialListInfo = {"36000"};
    user().isReview = false;
    play(loop, "pause\nwait 6s\nresume\n");
    EXPECT_FALSE(user().isReview);
}
