/*
 * Checks how the library's managers turn the flat lists of a scene file into dictionaries looked
 * up by name, and how an item is chosen for a character's level. The fixture writes small material
 * and prefab files, then load() wraps component JSON into a scene and loads it. After that the
 * tests read the filled dictionaries through each manager's static pointer, so load() has to come
 * first. The last two tests do without the fixture: one sets up its component by hand, the other
 * compares type descriptors with the registry.
 */
#include "bremto/AnimationNameManager.h"
#include "bremto/AppearManager.h"
#include "bremto/BHManager.h"
#include "bremto/BR_itemSelectData.h"
#include "bremto/CharGOManager.h"
#include "bremto/EffectManager.h"
#include "bremto/ItemGOManager.h"
#include "bremto/MaterialsManager.h"
#include "bremto/QDManager.h"
#include "bremto/SkillObjectManager.h"
#include "engine/TestLoop.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Library : ::testing::Test {
    TestLoop loop;
    void SetUp() override {
        for (auto* m : {"Dark", "Dark2", "Fog", "Fog2", "Red"})
            loop.writeContent(std::string("Resources/QD/Materials/") + m + ".mat", "{}");
        for (auto* t : {"Hero1", "Hero2", "Hit"})
            loop.writeContent(std::string("Resources/QD/Prefab/") + t + ".prefab", std::string("{\"name\": \"") + t + "\"}");
        // Shares its last path part with the Hero1 above, which makes the two collide when
        // registered by name.
        loop.writeContent("Resources/QD/Prefab/Other/Hero1.prefab", "{\"name\": \"Hero1\"}");
    }
    void load(const std::string& components) {
        // The argument is the inside of a JSON array: one or more component objects separated by
        // commas, without the brackets.
        loop.writeContent("scenes/Lib.json", "{\"objects\": [{\"name\": \"Lib\", \"components\": [" + components + "]}]}");
        // A fatal assertion leaves only this helper and not the calling test.
        ASSERT_TRUE(loop.world().loadSceneNow("Lib"));
    }
};
}  // namespace

TEST_F(Library, BHManagerSkipsIncompletePairs) {
    // Materials come two to a scene name, so name i owns entries 2i and 2i + 1. "Half" owns
    // entries 2 and 3, of which 3 is empty, and is left out; "Fog" still reads entries 4 and 5.
    load(R"({"type": "BHManager", "fields": {"sceneNames": ["BackScreen", "Half", "Fog"], "typeName": ["a", "b", "c"],
             "materials": ["QD/Materials/Dark", "QD/Materials/Dark2", "QD/Materials/Red", "", "QD/Materials/Fog", "QD/Materials/Fog2"]}})");
    ASSERT_TRUE(models::bremto::BHManager::my);
    auto& bh = *models::bremto::BHManager::my;
    EXPECT_TRUE(bh.isStart);
    ASSERT_EQ(bh.materialsDic.size(), 2u);
    EXPECT_EQ(bh.materialsDic["BackScreen"][0]->name(), "Dark");
    EXPECT_EQ(bh.materialsDic["BackScreen"][1]->name(), "Dark2");
    EXPECT_FALSE(bh.materialsDic.contains("Half"));
    EXPECT_EQ(bh.materialsDic["Fog"][0]->name(), "Fog");  // still the next pair
    EXPECT_EQ(bh.typeDic["Fog"], "c");
    // The source lists are emptied once the dictionaries are filled.
    EXPECT_TRUE(bh.materials.empty() && bh.sceneNames.empty() && bh.typeName.empty());
}

TEST_F(Library, TemplateRegistriesSkipEmptyEntriesAndKeepTheFirstOfAName) {
    // Cleared before loading, because the complaint about the second "Hero1" is logged while the
    // scene loads.
    log::clearCaptured();
    load(R"({"type": "CharGOManager", "fields": {"charManager": ["QD/Prefab/Hero1", "", "QD/Prefab/Hero2", "QD/Prefab/Other/Hero1"]}},
            {"type": "EffectManager", "fields": {"effectManager": ["QD/Prefab/Hit"]}})");
    auto& chars = models::bremto::CharGOManager::my->charDic;
    // Four entries give two templates: the empty one is skipped and the second "Hero1" is refused,
    // so the path of the first one stays.
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars["Hero1"]->path, "QD/Prefab/Hero1");
    EXPECT_TRUE(models::bremto::CharGOManager::my->charManager.empty());
    EXPECT_TRUE(log::capturedContains("a second template named \"Hero1\""));
    EXPECT_TRUE(models::bremto::EffectManager::my->effectDic.contains("Hit"));
}

TEST_F(Library, AnimationAndMaterialSets) {
    load(R"({"type": "AnimationNameManager", "fields": {"animationName": [{"name": "Idle01", "aniname": "01"}, {"name": "Dead01", "aniname": "05"}]}},
            {"type": "MaterialsManager", "fields": {"materialManager": [{"materialsName": "castle", "material": ["QD/Materials/Red", ""]}]}})");
    EXPECT_EQ(models::bremto::AnimationNameManager::my->aniDic.at("Dead01"), "05");
    auto& set = models::bremto::MaterialsManager::my->matDic.at("castle");
    EXPECT_EQ(set.get(0)->name(), "Red");
    // An empty path keeps its place in the set and answers with an empty handle, so the positions
    // of the others do not shift.
    EXPECT_FALSE(set.get(1));
    models::bremto::Materials copy = set;
    // Works on a copy, so the registered set stays as it was. The entries become empty but their
    // number, two, is kept.
    copy.value_Null();
    EXPECT_EQ(copy.materialsName, "");
    EXPECT_EQ(copy.material, (std::vector<std::string>{"", ""}));
}

TEST(ItemSelect, ItemForACharacterLevel) {
    TestLoop loop;
    auto* d = loop.create("Items")->addComponent<models::bremto::BR_itemSelectData>();
    // The static pointer is set as soon as the component is added, before a frame has run.
    ASSERT_EQ(models::bremto::BR_itemSelectData::my.get(), d);
    EXPECT_EQ(d->getItemCount(), 4);
    d->setItemName(0, "30");
    d->setItemName(1, "11");
    d->setItemName(2, "12");
    d->setLimitItem(0, 1, "40");  // not below the current item: skipped
    d->setLimitItem(0, 2, "20");  // the first below: its limit decides
    d->setLimitItem(0, 3, "10");
    d->setLimitItem(0, 3, "99");  // a level keeps its first record
    EXPECT_EQ(d->getLimitItem(0, 3).Name(), "10");
    // This is the record of level 2, holding "20". "40" is not below the current "30", so this
    // record is the first that is, and its limit is compared with the character's level.
    d->limitItemList[0][2].limitLevel = 3;
    EXPECT_EQ(d->getItemName(0, 5), "30");  // the character meets the limit
    EXPECT_EQ(d->getItemName(0, 2), "12");  // below the limit 3: the entry at 3 - 1
    // A limit of 9 would point at entry 8, but the classes end at 3, so the current item is
    // returned and the problem logged.
    d->limitItemList[0][2].limitLevel = 9;
    log::clearCaptured();
    EXPECT_EQ(d->getItemName(0, 2), "30");  // a limit past the four classes gives the current item
    EXPECT_TRUE(log::capturedContains("points past the 4 classes"));
    // A class outside the four answers with an empty name.
    EXPECT_EQ(d->getItemName(7), "");
}

// Content files name the library's components by their bare class names.
TEST(LibraryNames, ComponentsRegisterUnderTheirClassNamesWithoutTheNamespace) {
    namespace bremto = models::bremto;
    const std::pair<const char*, const TypeDesc*> cases[] = {
        {"QDManager", &typeOf<bremto::QDManager>()},
        {"BHManager", &typeOf<bremto::BHManager>()},
        {"AppearManager", &typeOf<bremto::AppearManager>()},
        {"CharGOManager", &typeOf<bremto::CharGOManager>()},
        {"EffectManager", &typeOf<bremto::EffectManager>()},
        {"ItemGOManager", &typeOf<bremto::ItemGOManager>()},
        {"SkillObjectManager", &typeOf<bremto::SkillObjectManager>()},
        {"AnimationNameManager", &typeOf<bremto::AnimationNameManager>()},
        {"MaterialsManager", &typeOf<bremto::MaterialsManager>()},
        {"BR_itemSelectData", &typeOf<bremto::BR_itemSelectData>()},
    };
    for (const auto& [name, type] : cases) {
        // Compares descriptor addresses, so the name in a content file must lead to the very type
        // the code uses.
        EXPECT_EQ(TypeRegistry::instance().find(name), type) << name;
        EXPECT_EQ(type->name, name);
    }
}
