// What the client's screens send to the local server and how they read its answers.
#include "ServerFixture.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/MainScene.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "shell/Item.h"

using shell::MainScene;
using shell::PublicPopup;

namespace {

struct ClientRequests : ServerFixture {
    // "GameScene/UI Root/PopUpUI" with the dialog component, and a review panel when asked.
    void dialogRoot(bool withReviewPanel) {
        auto* root = loop.create("GameScene");
        auto* ui = loop.create("UI Root", root->transform());
        auto* popups = loop.create("PopUpUI", ui->transform());
        popups->addComponent<PublicPopup>();
        if (withReviewPanel) loop.create("Review_Popup", popups->transform())->setActive(false);
        auto* text = loop.create("TextPopup21000", popups->transform());
        label = loop.create("Label", text->transform())->addComponent<engine::ui::Label>();
        text->setActive(false);
    }
    engine::ui::Label* label = nullptr;
};

}  // namespace

// The review popup is reserved only with a panel, and only while no review time is stored: a
// first start's "{}" reserves it, a stored "lastReviewTime" does not, and neither does a stored
// text that is not a JSON object (logged).
TEST_F(ClientRequests, ReviewReservationAsksOnlyWithAPanelAndOnlyWithoutAStoredReview) {
    start();
    struct Case {
        bool withPanel;
        const char* stored;  // nullptr: no file
        bool reserved;
        const char* logged;  // "" for no error
    };
    const Case cases[] = {{false, nullptr, false, ""},
                          {true, nullptr, true, ""},
                          {true, R"({"lastReviewTime":"2026-12-01 10:00:00"})", false, ""},
                          {true, "null", false, "is not a JSON object"},
                          {true, "[1]", false, "cannot be read"},
                          {true, "{", false, "cannot be read"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no file");
        engine::log::clearCaptured();
        std::filesystem::remove(file("ReviewPopup.dat"));
        if (c.stored) write("ReviewPopup.dat", std::string(c.stored) + "\n");
        MainScene::m_bIsReservdReviewPopup = false;
        PublicPopup::my.reset();
        if (auto* old = engine::GameObject::find("GameScene")) loop.world().destroy(old);
        loop.step();
        dialogRoot(c.withPanel);
        PublicPopup::ReservReviewPopupOpen();
        EXPECT_EQ(MainScene::m_bIsReservdReviewPopup, c.reserved);
        if (*c.logged) {
            EXPECT_TRUE(engine::log::capturedContains(c.logged));
        }
        EXPECT_EQ(engine::log::capturedCount("[error]"), *c.logged ? 1u : 0u);
        // Without a panel nothing is asked, so no file is made.
        EXPECT_EQ(read("ReviewPopup.dat").has_value(), c.withPanel);
    }
}

// The client checks the limit and its diamonds before it asks; the server, holding the same
// diamonds, refuses a balance equal to the price ("0"), so only a balance above it buys.
TEST_F(ClientRequests, SlotPurchaseChecksTheLimitAndTheDiamondsBeforeAsking) {
    loop.writeContent("Resources/Xml/default.xml",
                      xmlSheet("default", {xmlRow({{"igold", "1000"}, {"ihonor", "200"}, {"ifame", "5"},
                                                   {"idiamond", "50"}, {"istat", "3"}, {"iskill", "4"},
                                                   {"iplunder", "6"}, {"iraid", "7"}, {"iequipmentinvencost", "40"},
                                                   {"ifollowerinvencost", "60"}})}));
    start();
    dialogRoot(false);
    struct Case {
        bool items;
        size_t slots;
        int diamonds;
        const char* shown;  // "" for none
        bool sent;
        bool bought;
    };
    const std::vector<Case> cases = {
        {true, 500, 1000, "더 이상 확장할수 없습니다", false, false},
        {false, 1000, 1000, "더 이상 확장할수 없습니다", false, false},
        {true, 495, 39, "다이아가 부족합니다", false, false},
        {false, 995, 59, "다이아가 부족합니다", false, false},
        {true, 495, 40, "", true, false},
        {false, 999, 60, "", true, false},
        {true, 495, 41, "", true, true},
        {false, 995, 61, "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.items << " " << c.slots << " " << c.diamonds);
        auto info = shell::UserInfo::Create();
        shell::UserData::userInfo = info;
        if (c.items) info->hasItem.resize(c.slots);
        else info->hasMonster.resize(c.slots);
        info->resourcesSet(shell::ResourcesName::diamond, c.diamonds);
        server().userinfo.diamond = c.diamonds;
        std::filesystem::remove(file("UserInfo.dat"));  // the server rewrites it on every purchase request
        label->setText("");
        label->gameObject()->transform()->parent()->gameObject()->setActive(false);
        engine::log::clearCaptured();
        int called = 0;
        shell::CustomDelegate del([&] { ++called; });
        if (c.items) info->buyItemInv(del);
        else info->buymonInv(del);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(label->gameObject()->transform()->parent()->gameObject()->activeSelf(), std::string(c.shown) != "");
        EXPECT_EQ(read("UserInfo.dat").has_value(), c.sent);
        const int price = c.items ? 40 : 60;
        EXPECT_EQ(c.items ? info->hasItem.size() : info->hasMonster.size(), c.slots + (c.bought ? 5 : 0));
        EXPECT_EQ(info->resourcesGet(shell::ResourcesName::diamond), c.diamonds - (c.bought ? price : 0));
        EXPECT_EQ(server().userinfo.diamond, c.diamonds - (c.bought ? price : 0));
        EXPECT_EQ(called, c.bought ? 1 : 0);
        EXPECT_EQ(engine::log::capturedContains("buy inv"), c.bought);
    }

    // 495 item slots become 500, and there the next purchase stops before it asks.
    auto info = shell::UserInfo::Create();
    shell::UserData::userInfo = info;
    info->hasItem.resize(495);
    info->resourcesSet(shell::ResourcesName::diamond, 100);
    server().userinfo.diamond = 100;
    info->buyItemInv(nullptr);
    EXPECT_EQ(info->hasItem.size(), 500u);
    label->setText("");
    std::filesystem::remove(file("UserInfo.dat"));
    info->buyItemInv(nullptr);
    EXPECT_EQ(label->text(), "더 이상 확장할수 없습니다");
    EXPECT_FALSE(read("UserInfo.dat"));
    EXPECT_EQ(info->hasItem.size(), 500u);
    EXPECT_EQ(info->resourcesGet(shell::ResourcesName::diamond), 60);
    EXPECT_EQ(server().userinfo.diamond, 60);
    shell::UserData::userInfo.reset();
}

// A purchase the server cannot store is not booked by the client either: the slots, the diamonds
// and the callback stay as the last done purchase left them, and so do the server's records and
// what a server started now reads.
TEST_F(ClientRequests, APurchaseTheServerCannotStoreIsNotBooked) {
    loop.writeContent("Resources/Xml/default.xml",
                      xmlSheet("default", {xmlRow({{"igold", "1000"}, {"ihonor", "200"}, {"ifame", "5"},
                                                   {"idiamond", "100"}, {"istat", "3"}, {"iskill", "4"},
                                                   {"iplunder", "6"}, {"iraid", "7"}, {"iequipmentinvencost", "40"},
                                                   {"ifollowerinvencost", "60"}})}));
    auto& s = start();
    s.init();
    dialogRoot(false);
    auto info = shell::UserInfo::Create();
    shell::UserData::userInfo = info;
    info->hasItem.resize(10);
    info->resourcesSet(shell::ResourcesName::diamond, 100);
    int called = 0;
    shell::CustomDelegate del([&] { ++called; });
    info->buyItemInv(del);
    ASSERT_EQ(info->hasItem.size(), 15u);
    ASSERT_EQ(s.userinfo.itemInvBuyCount, 1);
    {
        WriteLimit full(1);
        info->buyItemInv(del);
    }
    EXPECT_EQ(info->hasItem.size(), 15u);
    EXPECT_EQ(info->resourcesGet(shell::ResourcesName::diamond), 60);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(engine::log::capturedCount("buy inv"), 1u);
    EXPECT_EQ(s.userinfo.diamond, 60);
    EXPECT_EQ(s.userinfo.itemInvBuyCount, 1);
    EXPECT_EQ(recordsText(s), freshRecords(loop));
    shell::UserData::userInfo.reset();
}

// The client changes its copy whatever the server answers: here the server has no hero 0 and
// refuses with "".
TEST_F(ClientRequests, EquipRequestsReachTheServerAndTheReplyIsIgnored) {
    start();
    shell::UserData::LoginDateInit(kKey, "player", "g", "dummy");
    auto info = shell::UserInfo::Create();
    shell::UserData::userInfo = info;
    shell::Char hero;
    hero.charIndex = 1;
    info->charList = {hero};
    info->hasItem = {std::make_shared<shell::Item>(99041001, "item:ring", 0.0f, 0)};
    shell::UserData::userSaveData->setItemInven("item:ring");
    engine::log::clearCaptured();
    info->itemEquip(0, 2, 0);
    EXPECT_TRUE(engine::log::capturedContains("PUT user/item/equip/item:ring: \"h_idx\" 0 names no hero"));
    EXPECT_EQ(info->hasItem[0]->useCharIndex, 1);
    info->itemEquipOff(0, 2, 0);
    EXPECT_TRUE(engine::log::capturedContains("PUT user/item/equipOff/item:ring: \"h_idx\" 0 names no hero"));
    EXPECT_EQ(info->charList[0].itemEquip[2], "");
    shell::UserData::userInfo.reset();
    shell::UserData::userSaveData.reset();
}
