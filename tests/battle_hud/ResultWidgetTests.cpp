// The hero panel of the result podium: name and level, a gain counted through two level-ups with
// one "Levelup", the save into the hero record, the cap at level 30, and a panel destroyed before
// its count ends; a podium model's appear clip forwards and backwards.
#include "HudFixture.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/BattleResultChar.h"
#include "battle_hud/ResultCharInfo.h"
#include "bremto/QDManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/SheetFixture.h"
#include "shell/UserInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using battle_hud::ResultCharInfo;

class HeroPanel : public ::testing::Test, public tests::HudFixture {
protected:
    void SetUp() override {
        auto& store = *shell::AutoXmlParser::Instance;
        store.xmlData["abilitybasestate"] = shelltest::sheetOf({"icharacterindex", "isheetname", "scharactername", "scharacternameeng"},
            {{"0", "heroLevels", "유저입력", "유저입력"}, {"1", "heroLevels", "바이올렛", "Violet"}});
        std::vector<std::vector<std::string>> levels;
        int total = 0;
        for (int lv = 1; lv <= 30; ++lv) {
            const int need = 100 + 50 * (lv - 1);
            total += need;
            levels.push_back({std::to_string(lv), std::to_string(need), std::to_string(total)});
        }
        store.xmlData["heroLevels"] = shelltest::sheetOf({"ilevel", "iexp", "itotalexp"}, levels);
        info->player_name = "미라";
        info->charList.resize(2);
        info->charList[0].charIndex = 1;
        info->charList[0].level = 1;
        info->charList[0].exp = 40;
        info->charList[1].charIndex = 2;
        info->charList[1].level = 30;
        info->charList[1].exp = 50000;
        show();
        screen = battle_hud::BattleResult::My();
        panel = loop.create("char", hud->transform());
        for (const char* l : {"Exp/name", "Exp/vLabel"}) make(l)->addComponent<engine::ui::Label>();
        make("Exp/gage")->addComponent<engine::ui::Sprite>();
        make("Levelup")->setActive(false);
        charInfo = panel->addComponent<ResultCharInfo>();
    }
    engine::GameObject* make(const std::string& path) { return tests::makePath(loop, path, panel); }
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    std::string text(const char* path) { return panel->transform()->find(path)->gameObject()->getComponent<engine::ui::Label>()->text(); }
    bool levelUpShown() { return panel->transform()->find("Levelup")->gameObject()->activeSelf(); }

    battle_hud::BattleResult* screen = nullptr;
    engine::GameObject* panel = nullptr;
    ResultCharInfo* charInfo = nullptr;
};

// 40 + 300 crosses the ends of level 1 (100) and 2 (250): two level-ups, one per update.
TEST_F(HeroPanel, AGainAcrossTwoLevelsRisesTwiceAndIsSaved) {
    screen->exp = {{0, 300}};
    charInfo->nameSet(0);
    EXPECT_EQ(text("Exp/name"), "LV.1 미라");
    EXPECT_EQ(text("Exp/vLabel"), "40/100");
    run(1.9);
    EXPECT_EQ(charInfo->exp, 40);
    std::vector<int> levels;
    for (int i = 0; i < 120 && !charInfo->isSave; ++i) {
        loop.step();
        if (levels.empty() || levels.back() != charInfo->level) levels.push_back(charInfo->level);
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(charInfo->isSave);
    EXPECT_TRUE(levelUpShown());
    EXPECT_EQ(text("Exp/name"), "LV.3 미라");
    EXPECT_EQ(text("Exp/vLabel"), "340/450");
    EXPECT_EQ(info->charList[0].level, 3);
    EXPECT_EQ(info->charList[0].exp, 340);
}

TEST_F(HeroPanel, OneLevelPerUpdate) {
    charInfo->nameSet(0);
    charInfo->setExp(600);  // past two level ends at once
    EXPECT_EQ(charInfo->level, 2);
    charInfo->setExp(600);
    EXPECT_EQ(charInfo->level, 3);
    EXPECT_EQ(charInfo->backlevelExp, 250);
    EXPECT_EQ(charInfo->nextExp, 200);
}

TEST_F(HeroPanel, AtTheCapNothingIsCounted) {
    screen->exp = {{1, 500}};
    charInfo->nameSet(1);
    EXPECT_EQ(text("Exp/name"), "LV.30 Violet");  // the device language's column
    EXPECT_EQ(charInfo->getExp, 0);
    run(4);
    EXPECT_EQ(charInfo->exp, 50000);
    EXPECT_EQ(charInfo->level, 30);
    EXPECT_FALSE(levelUpShown());
}

TEST_F(HeroPanel, OnlyTheFirstNameSetCounts) {
    charInfo->nameSet(0);
    charInfo->nameSet(1);
    EXPECT_EQ(charInfo->charIndex, 0);
}

// Closed mid-count: the whole gain with every level-up at once, written into the hero record.
TEST_F(HeroPanel, APanelDestroyedBeforeItsSaveAppliesTheWholeGain) {
    screen->exp = {{0, 460}};
    charInfo->nameSet(0);
    run(2.3);
    ASSERT_FALSE(charInfo->isSave);
    loop.world().destroy(panel);
    loop.step();
    EXPECT_EQ(info->charList[0].level, 4);  // 500 total: past 100, 250 and 450
    EXPECT_EQ(info->charList[0].exp, 500);
}

// A podium model: placed at (0.7, 0.7, 0.7), the appear clip forwards, the victory clip queued;
// the boxes' broadcast plays the appear clip backwards from 1 s.
TEST_F(HeroPanel, APodiumModelAppearsAndLeavesBackwards) {
    auto* hub = loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
    hub->aniDic = {{"Appear01", "12"}, {"Victory01", "06"}, {"Lose01", "13"}, {"Lose02", "14"}};
    engine::GameObject* model = loop.create("13011001", hud->transform());
    auto* clips = model->addComponent<engine::Animation>();
    for (const char* name : {"12", "06", "13", "14"}) {
        engine::AnimationClip c;
        c.name = name;
        c.length = 1.5f;
        clips->addClip(c, name);
    }
    screen->type = battle::ResultType::Victory;
    model->addComponent<battle_hud::BattleResultChar>();
    loop.step();
    const engine::Vec3 p = model->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 0.7f);
    EXPECT_FLOAT_EQ(p.z, 0.7f);
    EXPECT_TRUE(clips->isPlaying("12"));
    EXPECT_FLOAT_EQ(clips->state("12")->speed, 1.0f);
    EXPECT_FALSE(clips->isPlaying("13"));
    model->broadcastMessage("appearAni", engine::Value(true));
    EXPECT_FLOAT_EQ(clips->state("12")->speed, -1.0f);
    EXPECT_DOUBLE_EQ(clips->state("12")->time(), 1.0);
    loop.step(100);  // the appear clip ends, the queued victory clip plays
    EXPECT_TRUE(clips->isPlaying("06"));
}

}  // namespace
