#include "RuleFixture.h"

#include "engine/Json.h"

using engine::Json;
using M = server::CLogicClients::HTTPMethod;

namespace {
const std::string kItemOn = "user/item/equip/";
const std::string kItemOff = "user/item/equipOff/";
const std::string kFollowerOn = "user/follower/equip/";
const std::string kFollowerOff = "user/follower/equipOff/";
const std::string kSell = "user/item/sellItem/";
}  // namespace

// Hero 1 (the second record) wears ring A in slot 2 and follower A in slot 3; B of each lies
// unworn. "price" pays 10 / 20 / 30 for grade 1 and 40 / 50 / 60 for grade 2; accessory 99041009
// has grade -1.
struct EquipTest : RuleFixture {
    server::CLogicClients* s = nullptr;

    void SetUp() override {
        RuleFixture::SetUp();
        auto price = [](const char* grade, const char* a, const char* b, const char* c) {
            return xmlRow({{"iclass", grade}, {"iarms", a}, {"iarmor", b}, {"iaccessary", c}});
        };
        loop.writeContent("Resources/Xml/price.xml",
                          xmlSheet("price", {price("1", "10", "20", "30"), price("2", "40", "50", "60")}));
        auto accessory = [](const char* index, const char* grade) {
            return xmlRow({{"iitemdataindex", index}, {"iclass", grade}, {"idropdivide", "-1"}});
        };
        loop.writeContent("Resources/Xml/accessary.xml",
                          xmlSheet("accessary", {accessory("99041001", "1"), accessory("99041009", "-1")}));
        loop.writeContent("Resources/Xml/default.xml",
                          xmlSheet("default", {xmlRow({{"igold", "1000"}, {"ihonor", "200"}, {"idiamond", "50"},
                                                       {"istat", "3"}, {"iskill", "4"}, {"iequipmentinvencost", "40"},
                                                       {"ifollowerinvencost", "60"}})}));
        s = &begin();
        ASSERT_EQ(s->heroinfo.size(), 2u);
        s->itemInfo.emplace_back("item:A", 99041001, 0.0f, 0, 1, 0, -1);
        s->itemInfo.emplace_back("item:B", 99041009, 0.0f, 0, -1, 0, -1);
        s->followinfo.clear();
        s->followinfo.emplace_back("flwr:A", s->userinfo.key, 99050001, 1, 1, -1, 0, 0.0f, 3);
        s->followinfo.emplace_back("flwr:B", s->userinfo.key, 99050002, 2, -1, -1, 0, 0.0f, 4);
        hero().equipItemInfo[2] = "item:A";
        hero().equipItemindexs[2] = 99041001;
        hero().equipFollowerInfo = {"", "", "", "flwr:A", ""};
        hero().equipFollowerIndexs = {-1, -1, -1, 99050001, -1};
        s->rewriteItemList();
        s->rewriteFollowerList();
        s->rewriteHeroList();
        s->writeUserInfo();
    }
    server::DefinedUserHero& hero() { return s->heroinfo[1]; }
    server::DefinedUserItem& item(const std::string& key) {
        for (auto& i : s->itemInfo)
            if (i.i_key == key) return i;
        throw std::logic_error("no item " + key);
    }
    server::DefinedUserfollow& follower(const std::string& key) {
        for (auto& f : s->followinfo)
            if (f.f_key == key) return f;
        throw std::logic_error("no follower " + key);
    }
    std::string send(const std::string& path, const std::string& key, const char* slot, M method = M::PUT) {
        return server().simulate(path + key, method, {{"h_idx", "1"}, {"eq_idx", slot}});
    }
    // The stored hero 1 and the stored record of `key` in `file`.
    Json storedHero() { return Json::parse(*read("HeroInfo.dat"))[1]; }
    Json stored(const char* file, const char* keyField, const std::string& key) {
        for (auto& r : Json::parse(*read(file)))
            if (r[keyField] == key) return r;
        return Json();
    }
};

// B into the slot holding A: A leaves the hero, B is worn, the slot holds B's key and data index.
// A key no item has empties the slot (A still leaves). Both files are written.
TEST_F(EquipTest, AnItemIntoAnOccupiedSlotFreesTheOldOne) {
    EXPECT_EQ(send(kItemOn, "item:B", "2"), "1");
    EXPECT_EQ(item("item:A").useHeroIndex, -1);
    EXPECT_EQ(item("item:B").useHeroIndex, 1);
    EXPECT_EQ(hero().equipItemInfo[2], "item:B");
    EXPECT_EQ(hero().equipItemindexs[2], 99041009);
    EXPECT_EQ(hero().equipItemInfo.size(), 5u);
    EXPECT_EQ(storedHero()["equipItemInfo"][2], "item:B");
    EXPECT_EQ(storedHero()["equipItemindexs"][2], 99041009);
    EXPECT_EQ(stored("ItemInfo.dat", "i_key", "item:A")["useHeroIndex"], -1);
    EXPECT_EQ(stored("ItemInfo.dat", "i_key", "item:B")["useHeroIndex"], 1);
    EXPECT_EQ(s->heroinfo[0].equipItemInfo[2], "");

    item("item:B").useHeroIndex = 0;
    EXPECT_EQ(send(kItemOn, "item:none", "2"), "1");
    EXPECT_EQ(item("item:B").useHeroIndex, -1);
    EXPECT_EQ(hero().equipItemInfo[2], "");
    EXPECT_EQ(hero().equipItemindexs[2], -1);
    EXPECT_EQ(storedHero()["equipItemInfo"][2], "");
}

// A slot whose data index is -1 counts as empty: the key it still holds is cleared and its item
// is not released.
TEST_F(EquipTest, AStaleKeyInAnEmptySlotIsCleared) {
    hero().equipItemInfo[3] = "item:A";
    hero().equipItemindexs[3] = -1;
    EXPECT_EQ(send(kItemOn, "item:B", "4"), "1");
    EXPECT_EQ(hero().equipItemInfo[3], "");
    EXPECT_EQ(item("item:A").useHeroIndex, 1);
    EXPECT_EQ(hero().equipItemInfo[4], "item:B");
}

// Taking B off the slot holding A empties the slot; B is unworn, A keeps its wearer.
TEST_F(EquipTest, TakingAnItemOffEmptiesTheSlotWhateverItHeld) {
    item("item:B").useHeroIndex = 1;
    EXPECT_EQ(send(kItemOff, "item:B", "2"), "1");
    EXPECT_EQ(hero().equipItemInfo[2], "");
    EXPECT_EQ(hero().equipItemindexs[2], -1);
    EXPECT_EQ(item("item:B").useHeroIndex, -1);
    EXPECT_EQ(item("item:A").useHeroIndex, 1);
    EXPECT_EQ(hero().equipItemInfo[0], s->heroinfo[1].equipItemInfo[0]);
    EXPECT_NE(hero().equipItemindexs[0], -1);
    EXPECT_EQ(storedHero()["equipItemindexs"][2], -1);
    EXPECT_EQ(stored("ItemInfo.dat", "i_key", "item:B")["useHeroIndex"], -1);
}

// Follower B over A: A keeps its wearer. A key no follower has stays in the slot with -1.
TEST_F(EquipTest, AFollowerIntoAnOccupiedSlotLeavesTheOldOneAsItWas) {
    EXPECT_EQ(send(kFollowerOn, "flwr:B", "3"), "1");
    EXPECT_EQ(follower("flwr:A").useHeroIndex, 1);
    EXPECT_EQ(follower("flwr:B").useHeroIndex, 1);
    EXPECT_EQ(hero().equipFollowerInfo, (std::vector<std::string>{"", "", "", "flwr:B", ""}));
    EXPECT_EQ(hero().equipFollowerIndexs, (std::vector<int>{-1, -1, -1, 99050002, -1}));
    EXPECT_EQ(storedHero()["equipFollowerInfo"][3], "flwr:B");
    EXPECT_EQ(stored("FollowerInfo.dat", "f_key", "flwr:B")["useHeroIndex"], 1);

    EXPECT_EQ(send(kFollowerOn, "flwr:none", "0"), "1");
    EXPECT_EQ(hero().equipFollowerInfo[0], "flwr:none");
    EXPECT_EQ(hero().equipFollowerIndexs[0], -1);
    EXPECT_EQ(storedHero()["equipFollowerInfo"][0], "flwr:none");
}

TEST_F(EquipTest, TakingAFollowerOffEmptiesTheSlot) {
    EXPECT_EQ(send(kFollowerOff, "flwr:A", "3"), "1");
    EXPECT_EQ(follower("flwr:A").useHeroIndex, -1);
    EXPECT_EQ(hero().equipFollowerInfo, (std::vector<std::string>(5, "")));
    EXPECT_EQ(hero().equipFollowerIndexs, (std::vector<int>(5, -1)));
    EXPECT_EQ(stored("FollowerInfo.dat", "f_key", "flwr:A")["useHeroIndex"], -1);
}

// A hero number no hero has, a slot outside 0 to 4 or a slot that is no number: "" (not "1")
// and nothing changes or is written.
TEST_F(EquipTest, UnknownHeroesAndSlotsChangeNothing) {
    struct Case {
        const char* hero;
        const char* slot;
    };
    const Case cases[] = {{"2", "0"}, {"-1", "0"}, {"1", "5"}, {"1", "-1"}, {"1", "x"}};
    auto files = snapshot(loop.storageDir());
    for (const std::string* path : {&kItemOn, &kItemOff, &kFollowerOn, &kFollowerOff})
        for (auto& c : cases) {
            std::string key = path == &kItemOn || path == &kItemOff ? "item:B" : "flwr:B";
            EXPECT_EQ(server().simulate(*path + key, M::PUT, {{"h_idx", c.hero}, {"eq_idx", c.slot}}), "")
                << *path << " " << c.hero << " " << c.slot;
            EXPECT_EQ(item("item:A").useHeroIndex, 1);
            EXPECT_EQ(item("item:B").useHeroIndex, -1);
            EXPECT_EQ(follower("flwr:B").useHeroIndex, -1);
            EXPECT_EQ(hero().equipFollowerInfo[3], "flwr:A");
            EXPECT_EQ(hero().equipItemInfo[2], "item:A");
        }
    EXPECT_EQ(snapshot(loop.storageDir()), files);
}

// The first sheet of "arms", "armor", "accessary" that lists the item decides the grade and the
// column; grade -1 is priced as grade 1; a key no item has pays nothing and still answers "1".
TEST_F(EquipTest, ASaleIsPricedByTheItemsSheetAndGrade) {
    struct Case {
        const char* key;
        int index;  // 0: no such item
        int paid;
    };
    const Case cases[] = {{"item:w", 99021002, 40}, {"item:r", 99031001, 20}, {"item:B", 99041009, 30},
                          {"item:A", 99041001, 30}, {"item:none", 0, 0}};
    for (auto& c : cases) {
        if (c.index && c.index != 99041009 && c.index != 99041001)
            s->itemInfo.emplace_back(c.key, c.index, 0.0f, 0, -1, 0, 5);
        s->userinfo.gold = 100;
        size_t count = s->itemInfo.size();
        std::filesystem::remove(file("ItemInfo.dat"));
        std::filesystem::remove(file("UserInfo.dat"));
        EXPECT_EQ(server().simulate(kSell + c.key, M::DELETE), "1") << c.key;
        EXPECT_EQ(s->userinfo.gold, 100 + c.paid) << c.key;
        EXPECT_EQ(s->itemInfo.size(), count - (c.index ? 1 : 0)) << c.key;
        for (auto& i : s->itemInfo) EXPECT_NE(i.i_key, c.key);
        ASSERT_TRUE(read("ItemInfo.dat") && read("UserInfo.dat")) << c.key;
        EXPECT_EQ(Json::parse(*read("UserInfo.dat"))["gold"], 100 + c.paid);
        EXPECT_EQ(Json::parse(*read("ItemInfo.dat")).size(), s->itemInfo.size());
    }
    // The sale leaves hero slots as they are.
    EXPECT_EQ(hero().equipItemInfo[2], "item:A");
}

// An item with the key that no sheet lists is passed over; the next one with the key is sold.
TEST_F(EquipTest, ASaleSkipsAnItemNoSheetLists) {
    s->itemInfo.emplace_back("item:twin", 99099999, 0.0f, 0, -1, 0, 5);
    s->itemInfo.emplace_back("item:twin", 99021001, 0.0f, 0, -1, 0, 5);
    s->userinfo.gold = 0;
    EXPECT_EQ(server().simulate(kSell + "item:twin", M::DELETE), "1");
    EXPECT_EQ(s->userinfo.gold, 10);
    EXPECT_EQ(s->itemInfo.back().i_key, "item:twin");
    EXPECT_EQ(s->itemInfo.back().index, 99099999);
}

// Diamonds above the price buy one extension; equal to it "0" and nothing changes, but the user
// file is written all the same.
TEST_F(EquipTest, AnExtensionNeedsMoreDiamondsThanItsPrice) {
    struct Case {
        const char* path;
        int diamonds;
        const char* reply;
        int left, items, followers;
    };
    const Case cases[] = {{"user/buyInv/item/", 41, "1", 1, 1, 0},
                          {"user/buyInv/item/", 40, "0", 40, 0, 0},
                          {"user/buyInv/follower/", 61, "1", 1, 0, 1},
                          {"user/buyInv/follower/", 60, "0", 60, 0, 0}};
    for (auto& c : cases) {
        s->userinfo.diamond = c.diamonds;
        s->userinfo.itemInvBuyCount = 0;
        s->userinfo.followerInvBuyCount = 0;
        std::filesystem::remove(file("UserInfo.dat"));
        EXPECT_EQ(put(c.path, {}), c.reply) << c.path << c.diamonds;
        EXPECT_EQ(s->userinfo.diamond, c.left);
        EXPECT_EQ(s->userinfo.itemInvBuyCount, c.items);
        EXPECT_EQ(s->userinfo.followerInvBuyCount, c.followers);
        ASSERT_TRUE(read("UserInfo.dat")) << c.path << c.diamonds;
        auto u = Json::parse(*read("UserInfo.dat"));
        EXPECT_EQ(u["diamond"], c.left);
        EXPECT_EQ(u["itemInvBuyCount"], c.items);
        EXPECT_EQ(u["followerInvBuyCount"], c.followers);
    }
}
