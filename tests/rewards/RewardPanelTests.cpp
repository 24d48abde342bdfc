// The coupon box, the shop and the reward windows on the demo home with the local server.
#include "support/HomeDemo.h"

#include "bremto/QDManager.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "rewards/ChargeShop.h"
#include "rewards/ContinentReward.h"
#include "shell/AutoXmlParser.h"
#include "shell/Charge_Popup.h"
#include "shell/ContinentTribute.h"
#include "shell/Dominion.h"
#include "shell/MorVane.h"
#include "shell/DelegateWizard.h"
#include "shell/PublicPopup.h"
#include "shell/ResourcesName.h"
#include "shell/Stage.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::GameObject;
using shell::ResourcesName;

namespace {

struct RewardPanels : tests::HomeDemo {
    void TearDown() override {
        shell::Charge_Popup::tab = 0;
        HomeDemo::TearDown();
    }
    int amount(ResourcesName r) { return shell::UserData::userInfo->resourcesGet(r); }
    int stored(const char* field) {
        auto text = engine::files::read(loop.storageDir() / "UserInfo.dat");
        return text ? engine::Json::parse(*text)[field].get<int>() : -1;
    }
    void press(GameObject* go, const std::string& path) {
        auto* t = go->transform()->find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->sendMessage("OnClick");
    }
    // A copy of the coupon box under the home screen's UI root, as the hub makes it.
    GameObject* couponBox() {
        auto prefab = models::bremto::QDManager::my->prefabDic.Item("Cupon_Popup");
        if (!prefab) return nullptr;
        GameObject* box = loop.world().instantiate(*prefab, under("UI Root")->transform());
        loop.step();
        return box;
    }
    void closeDialog() {
        if (auto* p = shell::PublicPopup::My()) p->close();
        under("UI Root/PopUpUI/TextPopup21000")->setActive(false);
    }
};

}  // namespace

// Row 0 of the demo's "coupon" sheet grants 100 diamonds once; a code of the wrong shape is
// refused without a word. The box closes and empties its field either way.
TEST_F(RewardPanels, TheCouponBoxSendsItsCodeAndCloses) {
    struct Case {
        const char* code;
        int diamonds;
    };
    const Case cases[] = {{"MVWELC2027OME001", 200}, {"MVWELC2027OME001", 200}, {"SHORT", 200}};
    ASSERT_EQ(amount(ResourcesName::diamond), 100);
    GameObject* box = couponBox();
    ASSERT_NE(box, nullptr);
    auto* field = box->transform()->find("Input")->gameObject()->getComponent<engine::ui::InputField>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        box->setActive(true);
        field->setValue(c.code);
        press(box, "SendButton");
        EXPECT_FALSE(box->activeSelf());
        EXPECT_EQ(field->value(), "");
        EXPECT_EQ(amount(ResourcesName::diamond), c.diamonds);
        EXPECT_EQ(stored("diamond"), c.diamonds);
        closeDialog();
    }
    box->setActive(true);
    field->setValue("MVWELC2027OME002");
    press(box, "CloseButton");
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(field->value(), "MVWELC2027OME002");  // closing sends nothing
}

// The shop opens on the tab its opener asked for; a tab without a page opens the first. Its goods
// buttons trade diamonds for gold (goods 5 to 8) and honour (9 to 12).
TEST_F(RewardPanels, TheShopOpensOnTheAskedTabAndTradesItsGoods) {
    GameObject* shop = under("UI Root/PopUpUI/Charge");
    struct Case {
        int tab;
        const char* page;
        const char* goods;
        int gold, honour, diamonds;
    };
    const Case cases[] = {{1, "Tab1", "Tab1/Goods9", 10000, 600, 90},
                          {0, "Tab0", "Tab0/Goods6", 15500, 600, 40},
                          {7, "Tab0", "Tab0/Goods5", 16500, 600, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        shell::PublicPopup::chargePopupOpen(c.tab);
        loop.step();
        ASSERT_TRUE(shop->activeInHierarchy());
        for (const char* page : {"Tab0", "Tab1"})
            EXPECT_EQ(shop->transform()->find(std::string("Tabs/") + page)->gameObject()->activeSelf(), std::string(page) == c.page) << page;
        press(shop, std::string("Tabs/") + c.goods);
        EXPECT_EQ(amount(ResourcesName::gold), c.gold);
        EXPECT_EQ(amount(ResourcesName::famePoind), c.honour);
        EXPECT_EQ(amount(ResourcesName::diamond), c.diamonds);
        EXPECT_EQ(stored("diamond"), c.diamonds);
        closeDialog();
        press(shop, "CloseButton");
        EXPECT_FALSE(shop->activeSelf());
    }
    for (const char* name : {"Goods", "Goods-1", "Goods5x", "Good5", "Tab1"}) EXPECT_EQ(rewards::ChargeShop::goodsOf(name), -1) << name;
    EXPECT_EQ(rewards::ChargeShop::goodsOf("Goods12"), 12);
}

// Each reward window closes itself by its close button and joins the window hub once shown.
TEST_F(RewardPanels, TheRewardWindowsCloseThemselvesAndJoinTheHub) {
    for (const char* name : {"ContinentReward", "Achievement", "Popup_Clan"}) {
        SCOPED_TRACE(name);
        GameObject* window = under(std::string("UI Root/RN_UI/") + name);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->activeSelf());
        window->setActive(true);
        loop.step();
        press(window, "CloseButton");
        EXPECT_FALSE(window->activeSelf());
        window->setActive(true);
        loop.step();
        shell::DelegateWizard::uiAllWindowClose();
        EXPECT_FALSE(window->activeSelf());
    }
}

// The tribute panel lists the continents in use and marks those the badge's rule finds
// collectable: with two territories and three tributes cleared, rows 0 and 1 (row 1 only while it
// was not taken today).
TEST_F(RewardPanels, TheTributePanelListsTheContinentsWithTheBadgesRule) {
    auto& user = *shell::UserData::userInfo;
    auto realm = std::make_shared<shell::MorVane>();
    for (int t = 0; t < 2; ++t) {
        auto d = std::make_shared<shell::Dominion>();
        auto last = std::make_shared<shell::Stage>();
        last->stageClearCount = 1;
        d->morvaneStageList.push_back(last);
        realm->dominionList.push_back(d);
    }
    user.morvaneData = {realm};
    const std::string today = std::to_string(shell::ContinentTribute::today());
    struct Case {
        std::vector<std::string> names;
        std::optional<std::string> secondTaken;
        std::vector<bool> marks;
    };
    const Case cases[] = {{{"North", "East", "South", ""}, std::nullopt, {true, true, false}},
                          {{"North", "East", "South", ""}, today, {true, false, false}},
                          {{"North", "", "South"}, std::nullopt, {true}}};
    GameObject* panel = under("UI Root/RN_UI/ContinentReward");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks.size());
        auto& sheet = shell::AutoXmlParser::Instance->xmlData["continent"];
        sheet.clear();
        sheet["Continentname"] = c.names;
        user.tributes.clear();
        for (int i = 0; i < 3; ++i) {
            auto t = std::make_shared<shell::TributeStage>();
            t->tributeClearCount = 1;
            if (i == 1) t->lastTakeTime = c.secondTaken;
            user.tributes.push_back(t);
        }
        panel->setActive(true);
        loop.step();
        auto* grid = panel->transform()->find("Scroll View/Grid");
        EXPECT_EQ(panel->getComponent<rewards::ContinentReward>()->listed, static_cast<int>(c.marks.size()));
        for (size_t i = 0; i < 3; ++i) {
            auto* r = grid->find("Row" + std::to_string(i));
            const bool listed = i < c.marks.size();
            ASSERT_TRUE(r || !listed) << i;
            if (!r) continue;
            EXPECT_EQ(r->gameObject()->activeSelf(), listed) << i;
            if (!listed) continue;
            EXPECT_EQ(r->find("Label")->gameObject()->getComponent<engine::ui::Label>()->text(), c.names[i]);
            EXPECT_EQ(r->find("Collect")->gameObject()->activeSelf(), c.marks[i]) << i;
        }
        EXPECT_FALSE(grid->find("Row")->gameObject()->activeSelf());
        panel->setActive(false);
    }
}
