// The developers' follower-combination staging `tempTest`: the walk-in of the first four heroes'
// followers, the two touches that pick a combination and its follow-up after 8.5 s.
#include "battle/devscenes/tempTest.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/nav/NavMeshAgent.h"
#include "shell/AutoXmlParser.h"
#include "shell/Monster.h"
#include "shell/SheetFixture.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;

namespace {

// Each clip gets a length of 20 s, more than the 8.6 s the combination test steps after its second
// touch. Adding the clips starts none of them.
engine::Animation* clips(GameObject* g, std::vector<std::string> names) {
    auto* a = g->addComponent<engine::Animation>();
    for (const auto& n : names) {
        engine::AnimationClip c;
        c.name = n;
        c.length = 20;
        a->addClip(c, n);
    }
    return a;
}

// Gives the first enabled state in the order of states(), or an empty string when none is enabled,
// so a comparison with "" means that nothing plays.
std::string playing(GameObject* g) {
    for (const auto& s : g->getComponent<engine::Animation>()->states())
        if (s->enabled) return s->name();
    return {};
}

struct Staging : ::testing::Test {
    engine::TestLoop loop;
    std::vector<GameObject*> lists;
    GameObject* camera = nullptr;
    GameObject* compose = nullptr;

    void SetUp() override {
        loop.writeContent("Resources/Dev/FollowerClips.json",
                          R"({"clips": [{"name": "run", "length": 1, "wrapMode": "loop"}, {"name": "idle", "length": 1, "wrapMode": "loop"}]})");
        // The prefab names 14000001 to 14000004 are the image indexes of the follower sheet below.
        // With playAutomatically off, a clip found playing was started by code and not by the
        // prefab itself.
        for (int i = 1; i <= 4; ++i)
            loop.writeContent("Resources/QD/Prefab/1400000" + std::to_string(i) + ".prefab",
                              R"({"name": "1400000)" + std::to_string(i) + R"(", "components": [
                                  {"type": "Animation", "fields": {"clipList": "Dev/FollowerClips", "playAutomatically": false}},
                                  {"type": "NavMeshAgent"}]})");
        // Content files are written above the restart; tables, user data and objects are made
        // below it. Keep that order when adding to the set-up.
        loop.restart();
        auto& store = shelltest::tableStore(loop);
        std::vector<std::vector<std::string>> rows;
        // These rows close the chain from hero to prefab. For i = 1 below, the hero's "mon:1"
        // leads to inventory index 1, that slot holds monster 11000002, and its row names image
        // 14000002.
        for (int i = 1; i <= 4; ++i) rows.push_back({"1100000" + std::to_string(i), "1400000" + std::to_string(i)});
        store.xmlData["follower"] = shelltest::sheetOf({"idataindex", "iimageindex"}, rows);
        shell::UserData::userInfo = shell::UserInfo::Create();
        shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
        auto& info = *shell::UserData::userInfo;
        // The four slots must exist first, because the loop assigns by index instead of appending.
        info.hasMonster.assign(4, nullptr);
        for (int i = 0; i < 4; ++i) {
            shell::Char hero;
            hero.charIndex = i + 1;
            hero.follwerIndex = {"mon:" + std::to_string(i), "", "", "", ""};
            info.charList.push_back(hero);
            info.hasMonster[static_cast<size_t>(i)] = std::make_shared<shell::Monster>(11000001 + i, 0.0f, 1);
            shell::UserData::userSaveData->invenMonIndexDic["mon:" + std::to_string(i)] = i;
        }
        auto* hub = loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        // The tests read the mapped clip names, so Move01 shows up as "run" and Idle03 as "idle".
        hub->aniDic = {{"Move01", "run"}, {"Idle03", "idle"}};
        for (int i = 1; i <= 4; ++i) {
            GameObject* l = loop.create("List" + std::to_string(i));
            l->transform()->setPosition({static_cast<float>(i) * 3, 0, 0});
            lists.push_back(l);
        }
        GameObject* hero = loop.create("Hero");
        compose = loop.create("Compose", hero->transform());
        clips(compose, {"2", "3", "4", "5"});
        loop.step();
    }
    void TearDown() override {
        // The user data is static and outlives the fixture, so it is dropped here to keep it from
        // the next test.
        shell::UserData::userInfo = nullptr;
        shell::UserData::userSaveData = nullptr;
    }
    // The camera and its clips exist before the component is added, so it can find them from its
    // first moment. No frame has run on return; the caller steps the loop.
    battle::tempTest* stage() {
        GameObject* g = loop.create("Staging");
        camera = loop.create("Camera", g->transform());
        clips(camera, {"Compose2", "Compose3", "Compose4", "Compose5"});
        return g->addComponent<battle::tempTest>();
    }
    // Counts from zero, so follower(0) hangs under List1. Call it only after a step, once the
    // staging has put a follower there.
    GameObject* follower(int i) { return lists[static_cast<size_t>(i)]->transform()->child(0)->gameObject(); }
};

TEST_F(Staging, TheFollowersWalkInAndTurnToTheFront) {
    engine::log::clearCaptured();
    battle::tempTest* t = stage();
    loop.step();
    EXPECT_EQ(engine::log::capturedCount("tempTest 56 Move01 Play"), 4u);
    for (int i = 0; i < 4; ++i) {
        GameObject* f = follower(i);
        EXPECT_EQ(f->name(), "1400000" + std::to_string(i + 1)) << "no (Clone)";
        EXPECT_EQ(f->getComponent<engine::NavMeshAgent>(), nullptr);
        EXPECT_EQ(playing(f), "run");
    }
    // Despite how it reads, the flag is true when touches count: false during the walk-in, true
    // after it.
    EXPECT_FALSE(t->isCantouch);
    loop.step(60);  // 1 s: 2.7 units of the 5
    EXPECT_NEAR(follower(2)->transform()->localPosition().x, -5 + 2.7f, 0.1f);
    // At 2.7 units a second the 5 units take about 1.85 s, so two seconds of steps cover the whole
    // walk.
    loop.step(60);
    EXPECT_TRUE(t->isCantouch);
    // The comparison is exact: the walk has to end on zero itself, not merely near it.
    EXPECT_EQ(follower(0)->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(playing(follower(0)), "idle");
}

TEST_F(Staging, TwoDifferentFollowersPlayACombinationAndATouchLaterItsFollowUp) {
    battle::tempTest* t = stage();
    loop.step();
    t->touchObject(follower(0));
    EXPECT_TRUE(t->curSelectObject.empty()) << "touches count only after a walk-in";
    loop.step(120);
    t->touchObject(follower(0));
    EXPECT_EQ(t->curSelectObject, "14000001");
    t->touchObject(follower(0));
    EXPECT_EQ(playing(camera), "") << "the same follower again is ignored";
    t->touchObject(follower(1));
    // A completed pair clears the selection, so the next touch would begin a new pair.
    EXPECT_TRUE(t->curSelectObject.empty());
    const std::string cameraClip = playing(camera);
    // The same pair may give combination 2 or 4. Whichever the camera plays, the Compose clip and
    // later com must carry the same number.
    ASSERT_TRUE(cameraClip == "Compose2" || cameraClip == "Compose4") << cameraClip;
    const bool two = cameraClip == "Compose2";
    EXPECT_EQ(playing(compose), two ? "2" : "4");
    // The two waits bracket the delay: at 8.4 s com is still 0, at 8.6 s it is set.
    loop.stepSeconds(8.4);
    EXPECT_EQ(t->com, 0);
    loop.stepSeconds(0.2);
    EXPECT_EQ(t->com, two ? 2 : 4) << "8.5 s later";
    (void)t;
}

}  // namespace
