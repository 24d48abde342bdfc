/*
 * Checks how `QDManager` turns a bare template or material name into a resource path, which loaded
 * templates it keeps, and how it pairs two parallel lists into its animation dictionary. The
 * registry tests write small content files into a `TestLoop` and then ask the hub for them by
 * name, so the path or colour that comes back tells which folder won. The hub tests read the
 * component's public fields, and the last test covers the single static instance of
 * `OvrinDllTool`.
 */
#include "bremto/OvrinDllTool.h"
#include "bremto/QDManager.h"
#include "engine/TestLoop.h"
#include "engine/Log.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct RegistryTest : ::testing::Test {
    TestLoop loop;
    models::bremto::QDManager* hub = nullptr;

    void SetUp() override { hub = loop.create("AssetHub")->addComponent<models::bremto::QDManager>(); }
    // The template is named after the part behind the last slash. Without a slash, rfind gives
    // npos, which wraps to 0 when 1 is added, so the whole path becomes the name.
    void prefab(const std::string& path) {
        std::string name = path.substr(path.rfind('/') + 1);
        loop.writeContent("Resources/" + path + ".prefab", "{\"name\": \"" + name + "\"}");
    }
    // Keeps the cache's own order: the front is the next to be evicted, the back the one used
    // last.
    std::vector<std::string> cacheNames() const {
        std::vector<std::string> out;
        for (auto& e : hub->prefabDic.prefabCache) out.push_back(e.name);
        return out;
    }
};

}  // namespace

TEST_F(RegistryTest, NamesOutsideTheListLoadFromTheHeroFolder) {
    // Digits three and four of a number pick the folder: 01 in 15011001 gives Player, 02 in
    // 13021004 gives Violet. 09 and 99 have no folder here and, like names that are not numbers,
    // stay directly under "QD/Prefab/".
    struct Case {
        const char* name;
        const char* path;
    } cases[] = {
        {"15011001", "QD/Prefab/Player/15011001"}, {"13021004", "QD/Prefab/Violet/13021004"},
        {"14030001", "QD/Prefab/Ely/14030001"},    {"13041001", "QD/Prefab/Ayan/13041001"},
        {"13051001", "QD/Prefab/Emma/13051001"},   {"13061001", "QD/Prefab/Sansa/13061001"},
        {"13071001", "QD/Prefab/Holly/13071001"},  {"13081001", "QD/Prefab/Chloe/13081001"},
        {"15991001", "QD/Prefab/15991001"},        {"15090001", "QD/Prefab/15090001"},
        {"TutorialLabel", "QD/Prefab/TutorialLabel"}, {"Box", "QD/Prefab/Box"},
    };
    for (auto& c : cases) prefab(c.path);
    for (auto& c : cases) {
        EXPECT_EQ(hub->prefabDic.pathOf(c.name), c.path);
        auto t = hub->prefabDic.Item(c.name);
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->path, c.path);
    }
}

TEST_F(RegistryTest, ListedNamesLoadFromTheirBundleFolder) {
    // The same name exists in two folders, so the path returned below shows that the list entry
    // beats the folder rule.
    prefab("QD/Prefab/Player/13011004");
    prefab("Movie/weapons/13011004");
    prefab("QD/Prefab/SkillImage01");
    EXPECT_TRUE(hub->prefabDic.addAssetBundleItem("weapons", "13011004"));
    EXPECT_FALSE(hub->prefabDic.addAssetBundleItem("other", "13011004"));  // registered once
    EXPECT_TRUE(hub->prefabDic.ContainsKey("13011004"));
    EXPECT_EQ(hub->prefabDic.Item("13011004")->path, "Movie/weapons/13011004");
    // A template that only exists under "QD/Prefab/" does not count as present.
    EXPECT_FALSE(hub->prefabDic.ContainsKey("SkillImage01"));
    // Item still loads it through the default folder, so a false ContainsKey does not mean that a
    // load will fail.
    EXPECT_TRUE(hub->prefabDic.Item("SkillImage01"));
}

TEST_F(RegistryTest, CacheKeepsTheFiftyMostRecentlyUsed) {
    for (int i = 0; i < 51; ++i) prefab("QD/Prefab/T" + std::to_string(i));
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(hub->prefabDic.Item("T" + std::to_string(i)));
    EXPECT_EQ(cacheNames().front(), "T0");
    // A hit becomes the most recent, so T1 is now the oldest.
    auto first = hub->prefabDic.Item("T0");
    EXPECT_EQ(first, hub->prefabDic.prefabCache.back().prefab);
    EXPECT_EQ(cacheNames().back(), "T0");
    EXPECT_EQ(cacheNames().size(), 50u);
    // A failed load caches nothing.
    EXPECT_FALSE(hub->prefabDic.Item("Missing"));
    EXPECT_EQ(cacheNames().size(), 50u);
    // The 51st distinct template evicts the oldest.
    ASSERT_TRUE(hub->prefabDic.Item("T50"));
    auto names = cacheNames();
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "T1"), 0);
    EXPECT_EQ(names.front(), "T2");
    EXPECT_EQ(names.back(), "T50");
    // The cache starts with T2 and T3 here, so bringing T1 back pushes T2 out and leaves T3 in
    // front.
    ASSERT_TRUE(hub->prefabDic.Item("T1"));  // loads again
    EXPECT_EQ(cacheNames().back(), "T1");
    EXPECT_EQ(cacheNames().front(), "T3");
}

TEST_F(RegistryTest, MaterialsComeFromTheMaterialsFolder) {
    loop.writeContent("Resources/QD/Materials/Shadow.mat", R"({"colors": {"_Color": [0, 0, 0, 0.5]}})");
    // A decoy of the same name outside the materials folder; its alpha of 1 would fail the 0.5
    // check.
    loop.writeContent("Resources/Shadow.mat", R"({"colors": {"_Color": [1, 1, 1, 1]}})");
    log::clearCaptured();
    auto a = hub->materialsDic.Item("Shadow");
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->color().a, 0.5f);
    EXPECT_EQ(hub->materialsDic.Item("Shadow"), a);  // the engine's shared material
    EXPECT_TRUE(hub->materialsDic.ContainsKey("Shadow"));
    EXPECT_FALSE(hub->materialsDic.ContainsKey("EChoice"));
    EXPECT_TRUE(log::captured().empty());  // a missing material is no error here
    // Cut-off JSON: unlike an absent file, one that exists but cannot be parsed leaves a log line
    // naming it.
    loop.writeContent("Resources/QD/Materials/Bad.mat", "[1,");
    EXPECT_FALSE(hub->materialsDic.Item("Bad"));
    EXPECT_TRUE(log::capturedContains("Bad.mat"));
}

TEST(AssetHub, BuildsTheAnimationDictionaryWhenCreated) {
    TestLoop loop;
    // Names and indexes pair up by position. Move01 has an empty index and is left out; Idle01
    // keeps its first index, 01, and its second, 04, is dropped with a log line.
    loop.writeContent("scenes/Hub.json", R"({"objects": [{"name": "AssetHub", "components": [{"type": "QDManager",
        "fields": {"aniName": ["Idle01", "Move01", "Attack01", "Idle01"], "aniIndex": ["01", "", "03", "04"]}}]}]})");
    log::clearCaptured();
    ASSERT_TRUE(loop.world().loadSceneNow("Hub"));
    ASSERT_TRUE(models::bremto::QDManager::my);
    auto& hub = *models::bremto::QDManager::my;
    EXPECT_TRUE(hub.isStart);
    EXPECT_EQ(hub.aniDic, (std::map<std::string, std::string, std::less<>>{{"Idle01", "01"}, {"Attack01", "03"}}));
    // Both source lists are emptied once the dictionary is built, so later code has to read
    // `aniDic`.
    EXPECT_TRUE(hub.aniIndex.empty());
    EXPECT_TRUE(hub.aniName.empty());
    EXPECT_TRUE(log::capturedContains("animation category \"Idle01\" is listed twice"));
}

TEST(AssetHub, AniSortSortsClipsAndMovesCategoriesAlong) {
    TestLoop loop;
    auto* hub = loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
    hub->aniIndex = {"03", "01", "02"};
    hub->aniName = {"c", "a", "b"};
    hub->aniSort();
    EXPECT_EQ(hub->aniIndex, (std::vector<std::string>{"01", "02", "03"}));
    EXPECT_EQ(hub->aniName, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(OvrinDllTool, CreateKeepsTheFirstInstance) {
    models::bremto::OvrinDllTool::create();
    ASSERT_TRUE(models::bremto::OvrinDllTool::Instance);
    models::bremto::OvrinDllTool* first = models::bremto::OvrinDllTool::Instance.get();
    // The marker tells a kept instance from one whose contents were reset in place.
    first->stringDic["k"] = "v";
    models::bremto::OvrinDllTool::create();
    EXPECT_EQ(models::bremto::OvrinDllTool::Instance.get(), first);
    EXPECT_EQ(models::bremto::OvrinDllTool::Instance->stringDic.at("k"), "v");
}
