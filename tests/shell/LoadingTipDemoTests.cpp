// The loading-tip card of the demo root scene: a scene change through the story manager shows a
// tip once the tutorial step is recorded and the roll allows it; a tap loads the scene.
#include "support/DemoRoad.h"

#include "cutscenes/LoadingTip.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct DemoLoadingTip : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        cutscenes::LoadingTip::resetList();
        // The login scene has no player yet: a fresh one with the step recorded.
        if (!shell::UserData::userInfo) shell::UserData::userInfo = shell::UserInfo::Create();
        recorded().push_back("210001");
    }
    void TearDown() override {
        cutscenes::LoadingTip::resetList();
        DemoRoad::TearDown();
    }
    engine::GameObject* card() { return under("UI Root/RN_UI/LoadingTip"); }
    // The first seed from `from` whose roll shows a card (the demo's chance is 20 %).
    bool changeUntilCard(uint64_t from) {
        for (uint64_t seed = from; seed < from + 60; ++seed) {
            engine::Random::seed(seed);
            cutscenes::RN_Mgr::LoadLevel("11010002");
            loop.step();
            if (card()->activeSelf()) return true;
            loop.stepUntil([&] { return scene() == "11010002"; }, 20);
        }
        return false;
    }
};

}  // namespace

TEST_F(DemoLoadingTip, ASeededRollShowsTheCardAndATapLoadsTheScene) {
    ASSERT_TRUE(changeUntilCard(1));
    auto* tip = card()->getComponent<cutscenes::LoadingTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_GE(tip->_nSelectIdx, 0);
    EXPECT_NE(tip->_nSelectIdx, 1);  // the tagged row is never drawn
    EXPECT_TRUE(under("UI Root/RN_UI/LoadingTip/Background_1")->activeSelf());
    const std::string before = scene();
    loop.step(30);
    EXPECT_EQ(scene(), before);  // the card waits for the touch
    loop.world().input().tap({568, 320});
    ASSERT_TRUE(loop.stepUntil([&] { return !card()->activeSelf(); }, 10));
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 60));
    EXPECT_FALSE(under("UI Root/RN_UI/LoadingTip/Background_1")->activeSelf());
    EXPECT_EQ(loop.world().contentErrors(), 0);
}

TEST_F(DemoLoadingTip, EveryUntaggedDemoRowCanBeShown) {
    std::set<int> rows;
    for (uint64_t from = 1; from < 4000 && rows.size() < 5; from += 1) {
        engine::Random::seed(from);
        cutscenes::RN_Mgr::LoadLevel("11010002");
        loop.step();
        if (!card()->activeSelf()) continue;
        rows.insert(card()->getComponent<cutscenes::LoadingTip>()->_nSelectIdx);
        card()->setActive(false);
    }
    EXPECT_EQ(rows, (std::set<int>{0, 2, 3, 4, 5}));
    EXPECT_FALSE(engine::log::capturedContains("content error"));
}

TEST_F(DemoLoadingTip, TheHeroTipWearsItsWeaponAndPlaysItsClip) {
    auto* tip = card()->getComponent<cutscenes::LoadingTip>();
    for (uint64_t seed = 1; seed < 4000 && tip->_nSelectIdx != 5; ++seed) {
        engine::Random::seed(seed);
        card()->setActive(false);
        cutscenes::RN_Mgr::LoadLevel("11010002");
        loop.step();
    }
    ASSERT_EQ(tip->_nSelectIdx, 5);
    engine::Transform* holder = under("UI Root/RN_UI/LoadingTip/ImgPos")->transform();
    ASSERT_EQ(holder->childCount(), 1);
    engine::GameObject* hero = holder->child(0)->gameObject();
    EXPECT_EQ(hero->name(), "13011004");
    bool armed = false;
    for (auto* t : hero->getComponentsInChildren<engine::Transform>(true)) {
        armed |= t->gameObject()->name().rfind("12011001", 0) == 0;
        if (t != hero->transform()) {
            EXPECT_EQ(t->gameObject()->layer(), 5) << t->gameObject()->name();
        }
    }
    EXPECT_TRUE(armed);
    auto* animation = hero->getComponentInChildren<engine::Animation>(true);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->isPlaying("03"));
}
