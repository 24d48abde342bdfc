// The demo content's two starting heroes and the device record, on a world over the real content.
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RandomStream.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/TestLoop.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/Item.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

using namespace engine;
using shell::UserData;

namespace {

const char* kUserKey = "3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836";

struct DemoContent : ::testing::Test {
    TestLoop loop{TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};

    void SetUp() override {
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
        ASSERT_TRUE(loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 1000));
        UserData::LoginDateInit(kUserKey, "player", "g", "dummy");
    }
    void TearDown() override {
        UserData::userSaveData.reset();
        UserData::userInfo.reset();
    }
    const shell::AutoXmlParser& tables() { return *shell::AutoXmlParser::Instance; }
    // Starting hero n (server index n - 1) at its starting level, wearing its default weapon and
    // armour from "herodefault", as new records in the inventory.
    shell::Char startingHero(int n) {
        int row = tables().sheetAttributeFind("herodefault", "icharacterindex", std::to_string(n - 1));
        shell::Char c;
        c.charIndex = n;
        c.level = std::stoi(tables().getXmlAttributeIndexItem("herodefault", "ilevel", row));
        for (int pos : {0, 1}) {
            int index = std::stoi(tables().getXmlAttributeIndexItem("herodefault", pos == 0 ? "iarms" : "iarmor", row));
            std::string key = "item:hero" + std::to_string(n) + "-" + std::to_string(pos);
            UserData::userInfo->hasItem.push_back(std::make_shared<shell::Item>(index, key, 0.0f, n));
            c.itemEquip[pos] = key;
        }
        return c;
    }
};

}  // namespace

// Both heroes start at level 1 with no stat points, no accessories and no followers, so every
// "stat_" entry, the experience bonuses and "cost" are 0, and the "physical_" entries are row 0 of
// the hero's level sheet ("imp" truncated).
TEST_F(DemoContent, StatMapsOfTheTwoStartingHeroes) {
    using Map = std::vector<std::pair<std::string, std::string>>;
    const Map zero = {{"cost", "0"}, {"stat_def", "0"}, {"stat_mdef", "0"}, {"stat_mag", "0"}, {"stat_hp", "0"},
                      {"stat_spirit", "0"}, {"physical_addExp", "0"}};
    // Hero 1: "userheroability" level 1, weapon 99021001, armour 99031001. That pair is the set of
    // "setitem": attack and magic × 1.2 (int(25 × 1.2) = 30, int(5 × 1.2) = 6), defences × 1.5
    // (int(12 × 1.5) = 18, int(6 × 1.5) = 9). Attack speed 60 + 30 = 90, raised to 100.
    // Totals: 40 + 30, 20 + 18, 15 + 9, 30 + 6; dodge 0.05 + 0.03, critical 0.1 + 0.05, resistance 0.02 + 0.05.
    Map hero1 = zero;
    hero1.insert(hero1.end(), {
        {"physical_spirit", "12"}, {"physical_hp", "500"}, {"physical_att", "40"}, {"physical_def", "20"},
        {"physical_mdef", "15"}, {"physical_mag", "30"}, {"physical_attS", "60"}, {"physical_dodge", "0.05"},
        {"physical_cri", "0.1"}, {"physical_res", "0.02"},
        {"equip_addExp", "0"}, {"equip_att", "30"}, {"equip_def", "18"}, {"equip_mdef", "9"}, {"equip_mag", "6"},
        {"equip_attS", "30"}, {"equip_dodge", "0.03"}, {"equip_cri", "0.05"}, {"equip_res", "0.05"},
        {"equip_attRange", "1"}, {"follwer_addExp", "0"},
        {"end_addExp", "0"}, {"end_actingpower", "10"}, {"end_spirit", "12"}, {"end_hp", "500"}, {"end_att", "70"},
        {"end_def", "38"}, {"end_mdef", "24"}, {"end_mag", "36"}, {"end_attS", "100"}, {"end_dodge", "0.08"},
        {"end_cri", "0.15"}, {"end_res", "0.07"},
        {"ElType", "2"}, {"armsElType", "2"}, {"armsType", "1"}, {"attackScale", "1"}, {"attRange", "1"},
        {"ActionType", "1"}, {"MoveSpeed", "3"}});
    // Hero 2: "violetability" level 1 ("imp" 55.5 gives 55), weapon 99021002, armour 99031002, no
    // set. Attack speed 70 + 50 = 120. Totals: 30 + 18, 15 + 8, 25 + 14, 55 + 20; dodge 0.08 + 0.06,
    // critical 0.05 + 0.02, resistance 0.1 + 0.1. Model "11031002": weapon type "3".
    Map hero2 = zero;
    hero2.insert(hero2.end(), {
        {"physical_spirit", "15"}, {"physical_hp", "420"}, {"physical_att", "30"}, {"physical_def", "15"},
        {"physical_mdef", "25"}, {"physical_mag", "55"}, {"physical_attS", "70"}, {"physical_dodge", "0.08"},
        {"physical_cri", "0.05"}, {"physical_res", "0.1"},
        {"equip_addExp", "0"}, {"equip_att", "18"}, {"equip_def", "8"}, {"equip_mdef", "14"}, {"equip_mag", "20"},
        {"equip_attS", "50"}, {"equip_dodge", "0.06"}, {"equip_cri", "0.02"}, {"equip_res", "0.1"},
        {"equip_attRange", "3"}, {"follwer_addExp", "0"},
        {"end_addExp", "0"}, {"end_actingpower", "10"}, {"end_spirit", "15"}, {"end_hp", "420"}, {"end_att", "48"},
        {"end_def", "23"}, {"end_mdef", "39"}, {"end_mag", "75"}, {"end_attS", "120"}, {"end_dodge", "0.14"},
        {"end_cri", "0.07"}, {"end_res", "0.2"},
        {"ElType", "1"}, {"armsElType", "1"}, {"armsType", "3"}, {"attackScale", "2"}, {"attRange", "3"},
        {"ActionType", "3"}, {"MoveSpeed", "3"}});

    shell::Char first = startingHero(1), second = startingHero(2);
    log::clearCaptured();
    EXPECT_EQ(first.getEndStatDic().entries(), hero1);
    EXPECT_EQ(second.getEndStatDic().entries(), hero2);
    EXPECT_FALSE(log::capturedContains("content error"));
    // The model numbers: "130", the hero number, the armour's "iimageindex".
    EXPECT_EQ(first.DefIndex(), 13011001);
    EXPECT_EQ(second.DefIndex(), 13021002);
    EXPECT_EQ(first.WeaponIndex(), 11011001);
    EXPECT_EQ(first.getElIconName("P"), "PEl_3");
}

TEST_F(DemoContent, DeviceRecordSurvivesARestartAsOneScrambledEntry) {
    startingHero(1).ItemEquip();  // registers the two keys: slots 0 and 1
    auto& rec = *UserData::userSaveData;
    rec.setMonInven("flwr:demo");
    rec.setBgm(false);
    rec.setGameSpeed(2.4f);
    rec.setSystemLanguage(23);
    const shell::UserSaveData before = rec;
    UserData::LoginDataSave();
    loop.restart();  // the world ends and its settings store is saved
    UserData::userSaveData.reset();

    auto text = files::read(loop.storageDir() / "settings.json");
    ASSERT_TRUE(text);
    auto doc = parseJson(*text);
    ASSERT_TRUE(doc && doc->is_object());
    std::vector<std::string> keys;
    for (auto& [k, v] : doc->items())
        if (k != "version") keys.push_back(k);  // the table store's bundle version
    EXPECT_EQ(keys, std::vector<std::string>{UserData::loginSaveDataKey()});
    for (const char* clear : {kUserKey, "player", "dummy", "LoginSaveData", "item:hero1-0", "flwr:demo"})
        EXPECT_EQ(text->find(clear), std::string::npos) << clear;

    ASSERT_TRUE(UserData::Login());
    EXPECT_EQ(*UserData::userSaveData, before);
    EXPECT_EQ(UserData::userSaveData->invenItemIndexDic,
              (shell::UserSaveData::SlotMap{{"item:hero1-0", 0}, {"item:hero1-1", 1}}));
}
