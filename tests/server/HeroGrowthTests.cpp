#include "ServerFixture.h"

#include "server/HeroGrowth.h"

#include "engine/Json.h"

using engine::Json;
using server::HeroGrowth;

struct HeroGrowthTest : ServerFixture {
    server::CLogicClients* s = nullptr;
    void SetUp() override {
        ServerFixture::SetUp();
        // Hero 2 joins with stage 111001, hero 3 with 111002; heroes 4 to 7 have no row.
        auto hero = [](const char* index, const char* level, const char* stage) {
            return xmlRow({{"icharacterindex", index}, {"ilevel", level}, {"iskill1", "99060021"},
                           {"iskill2", "99060022"}, {"iarms", "99021002"}, {"iarmor", "99031002"}, {"istage", stage}});
        };
        loop.writeContent("Resources/Xml/herodefault.xml",
                          xmlSheet("herodefault", {hero("0", "1", "-1"), hero("1", "2", "-1"), hero("2", "2", "111001"),
                                                   hero("3", "1", "111002")}));
        loop.writeContent("Resources/Xml/elability.xml",
                          xmlSheet("elability", {xmlRow({{"ilevel", "1"}, {"itotalexp", "80"}}),
                                                 xmlRow({{"ilevel", "2"}, {"itotalexp", "200"}})}));
        loop.writeContent("Resources/Xml/aiyanability.xml",
                          xmlSheet("aiyanability", {xmlRow({{"ilevel", "1"}, {"itotalexp", "x"}})}));
        s = &start();
        s->init();
        get("user/hero/" + kKey);
        get("user/item/list/" + kKey);
    }
};

// Experience equal to the threshold raises one level; two thresholds past still one per call; the
// top level (no row) stays, and so does a hero whose threshold is not a number.
TEST_F(HeroGrowthTest, AHeroRisesAtMostOneLevelPerCheck) {
    struct Case {
        int hero;
        int level;
        int exp;
        int after;
    };
    // userheroability: level 1 100, level 2 250.
    const Case cases[] = {{0, 1, 99, 1}, {0, 1, 100, 2}, {0, 1, 1000, 2}, {0, 2, 1000, 3}, {0, 3, 1000, 3}, {3, 1, 500, 1}};
    for (auto& c : cases) {
        s->heroinfo.assign(1, server::DefinedUserHero(c.hero, c.level, c.exp, 0, 10, 0));
        std::filesystem::remove(file("HeroInfo.dat"));
        HeroGrowth::checkHeroExp(*s);
        EXPECT_EQ(s->heroinfo[0].level, c.after) << c.hero << " " << c.level << " " << c.exp;
        EXPECT_EQ(s->heroinfo[0].exp, c.exp);
        EXPECT_EQ(Json::parse(read("HeroInfo.dat").value_or("null"))[0]["level"], c.after);
    }
}

// A stage no row names adds nobody but rewrites both files; an owned hero is not added twice.
TEST_F(HeroGrowthTest, OnlyTheStagesHeroesJoinAndOnlyOnce) {
    ASSERT_EQ(s->heroinfo.size(), 2u);
    auto items = s->itemInfo.size();
    std::filesystem::remove(file("HeroInfo.dat"));
    std::filesystem::remove(file("ItemInfo.dat"));
    HeroGrowth::checkAddHero(*s, 111005);
    EXPECT_EQ(s->heroinfo.size(), 2u);
    EXPECT_EQ(s->itemInfo.size(), items);
    EXPECT_TRUE(read("HeroInfo.dat"));
    EXPECT_TRUE(read("ItemInfo.dat"));

    HeroGrowth::checkAddHero(*s, 111001);
    HeroGrowth::checkAddHero(*s, 111001);
    ASSERT_EQ(s->heroinfo.size(), 3u);
    EXPECT_EQ(s->itemInfo.size(), items + 2);
    EXPECT_EQ(Json::parse(*read("HeroInfo.dat")).size(), 3u);
}

// A new hero starts at its level's threshold, with its skills in the first two of seven slots and
// its default items; an item of that data index owned before is found first.
TEST_F(HeroGrowthTest, ANewHeroStartsAtItsThreshold) {
    std::string ownedBefore;
    for (auto& it : s->itemInfo)
        if (it.index == 99021002 && ownedBefore.empty()) ownedBefore = it.i_key;
    ASSERT_FALSE(ownedBefore.empty());
    HeroGrowth::checkAddHero(*s, 111001);
    ASSERT_EQ(s->heroinfo.size(), 3u);
    auto& h = s->heroinfo.back();
    EXPECT_EQ(h.index, 2);
    EXPECT_EQ(h.level, 2);
    EXPECT_EQ(h.exp, 200);
    EXPECT_EQ(h.actingPower, 10);
    EXPECT_EQ(h.equipSkill, (std::vector<int>{99060021, 99060022, -1, -1, -1, 99060021, 99060022}));
    EXPECT_EQ(h.retentionSkillList, (std::vector<int>{99060021, 99060022}));
    EXPECT_EQ(h.addedStat, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(h.equipFollowerIndexs, std::vector<int>(5, -1));
    EXPECT_EQ(h.equipItemindexs, (std::vector<int>{99021002, 99031002, -1, -1, -1}));
    // A starting hero already owns 99021002, so slot 0 names that record; the new ones are worn by hero 2.
    const auto& weapon = s->itemInfo[s->itemInfo.size() - 2];
    EXPECT_EQ(weapon.useHeroIndex, 2);
    EXPECT_EQ(weapon.maxStrengthenCount, 6);
    EXPECT_EQ(s->itemInfo.back().maxStrengthenCount, 8);
    EXPECT_NE(h.equipItemInfo[0], weapon.i_key);
    EXPECT_EQ(h.equipItemInfo[0], ownedBefore);

    // The level check of the same result raises it at once.
    HeroGrowth::checkHeroExp(*s);
    EXPECT_EQ(s->heroinfo.back().level, 3);
}
