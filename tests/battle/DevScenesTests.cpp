// The developers' battle test scenes: the reset button, the scene hops, the loader gauge, the
// substitute unit's time scale and shots, and the endless walk demonstration; and the real
// content's "Temp" firing a test shot.
#include "TestParticipant.h"
#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/devscenes/TempCharCom.h"
#include "battle/devscenes/TempResetButton.h"
#include "battle/devscenes/TempScene.h"
#include "battle/devscenes/TestCamera.h"
#include "battle/devscenes/TestChar.h"
#include "battle/devscenes/TestScene.h"
#include "bremto/SkillObjectSupport.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vec3;

namespace {

// Shared by the witnesses in this process, so entries stand in the order the calls were made
// across objects; a test has to clear it before relying on it.
std::vector<std::string> disabledInOrder;

// A participant that notes the "disable" it is told.
class ResetWitness : public tests::TestParticipant {
public:
    // Registers disable under its text name, next to what the base registers.
    static void describe(engine::TypeInfo<ResetWitness>& t) {
        t.base<tests::TestParticipant>();
        t.method("disable", &ResetWitness::disable);
    }
    void disable() { disabledInOrder.push_back(gameObject()->name()); }
};

// One object and nothing else: finding "Marker" in the world is how the tests below tell that the
// scene was loaded.
constexpr const char* kEmptyScene = R"({"objects": [{"name": "Marker"}]})";

TEST(DevScenes, TheResetDisablesActiveParticipantsInListOrderEmptiesTheGroupsAndReloadsTemp) {
    engine::TestLoop loop;
    loop.writeContent("scenes/Temp.json", R"({"objects": [{"name": "Fresh"}]})");
    loop.restart();
    disabledInOrder.clear();
    // The participant list is reached statically and outlives a test, so leftovers from an earlier
    // one would upset the count of four below. It is emptied again at the end for the same reason.
    battle::OvrinBehaviourScript::OvrinScriptList().clear();
    // The names are neither in alphabetical order nor its reverse, so the expected sequence can
    // come from the list's order but not from sorting by name.
    for (const char* name : {"Third", "First", "Resting", "Second"}) loop.create(name)->addComponent<ResetWitness>();
    loop.step();
    // Switched off after the step, when it has already started and been listed; done earlier, it
    // might not have been in the list at all.
    loop.world().find("Resting")->setActive(false);
    // Listed in the order they started; the inactive one stays listed but is not told.
    ASSERT_EQ(battle::OvrinBehaviourScript::OvrinScriptList().size(), 4u);
    auto group = std::make_shared<battle::CharUnit>();
    group->key = "U1";
    battle::CharUnit::charUnitAdd(group);
    // Builds the path GameScene/UI Root/UI Camera/Start, whose last object the reset is expected
    // to switch off.
    GameObject* root = loop.create("GameScene");
    GameObject* ui = loop.create("UI Root", root->transform());
    GameObject* cam = loop.create("UI Camera", ui->transform());
    GameObject* start = loop.create("Start", cam->transform());
    auto* button = loop.create("ResetButton")->addComponent<battle::TempResetButton>();
    // The disabling, the emptied groups and the hidden "Start" are checked straight after this
    // call, with no frame between; the newly loaded scene is looked for after one more step.
    button->StageReset();
    EXPECT_EQ(disabledInOrder, (std::vector<std::string>{"Third", "First", "Second"}));
    EXPECT_TRUE(battle::CharUnit::getCharUnitDicKeyList().empty());
    EXPECT_FALSE(start->activeSelf());
    loop.step();
    EXPECT_NE(loop.world().find("Fresh"), nullptr) << "\"Temp\" loaded afresh";
    battle::OvrinBehaviourScript::OvrinScriptList().clear();
}

TEST(DevScenes, TempSceneHopsToTheWalkMapBeforeItsFirstFrame) {
    engine::TestLoop loop;
    loop.writeContent("scenes/testBattleMap.json", kEmptyScene);
    loop.restart();
    auto* hop = loop.create("Hop")->addComponent<battle::TempScene>();
    // Disabled before any frame has run, so the three steps below show that mere presence in the
    // scene does not trigger the hop.
    hop->setEnabled(false);
    loop.step(3);
    EXPECT_EQ(loop.world().find("Marker"), nullptr) << "a disabled hop waits for its button";
    hop->setEnabled(true);
    loop.step();
    EXPECT_NE(loop.world().find("Marker"), nullptr);
}

TEST(DevScenes, TestSceneFillsItsGaugeWithTheLoadsProgress) {
    engine::TestLoop loop;
    loop.writeContent("scenes/GameScene.json", kEmptyScene);
    loop.restart();
    GameObject* gage = loop.create("gage");
    loop.world().dontDestroyOnLoad(gage);  // read after the switch too
    auto* sprite = gage->addComponent<engine::ui::Sprite>();
    // Starts the gauge from a known value, so the first reading of 0 and the later 0.9 can be
    // compared with it.
    sprite->setFillAmount(0);
    loop.create("Loader")->addComponent<battle::TestScene>();
    // The setting belongs to the process-wide platform, not to this loop. It is put off first so
    // that the check after the step proves the loader turned it on, and put off again at the end
    // for later tests.
    engine::platform::Platform::current().setScreenNeverSleeps(false);
    loop.step();
    EXPECT_TRUE(engine::platform::Platform::current().screenNeverSleeps());
    std::vector<float> fills;
    // Stops at the frame in which "Marker" appears, or after six. The fill is noted after the
    // step, so the last entry belongs to the frame of the switch itself.
    for (int i = 0; i < 6 && loop.world().find("Marker") == nullptr; ++i) {
        loop.step();
        fills.push_back(sprite->fillAmount());
    }
    EXPECT_NE(loop.world().find("Marker"), nullptr) << "\"GameScene\" loaded";
    // With fewer than two readings, front and back would be the same entry and could not be both 0
    // and 0.9.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills.front(), 0);
    EXPECT_FLOAT_EQ(fills.back(), 0.9f) << "the gauge shows the progress until the switch";
    engine::platform::Platform::current().setScreenNeverSleeps(false);
}

// A world with one unit at x -4 aiming at x 4 and a shot that takes 0.5 s: 8 units in 30 frames at
// 60 frames a second. The positions checked below follow from these numbers.
struct ShotWorld {
    engine::TestLoop loop;
    battle::TempCharCom* unit = nullptr;
    ShotWorld() {
        loop.writeContent("Resources/Dev/Clips.json", R"({"clips": [{"name": "hit", "length": 0.2}]})");
        // The clip does not play by itself, so "hit" seen playing later must have been started by
        // the shot's arrival.
        loop.writeContent("Resources/Dev/Shot.prefab", R"({"name": "Shot", "components": [
            {"type": "SkillObjectSupport", "fields": {"time": 0.5, "aniName": "hit"}},
            {"type": "Animation", "fields": {"clipList": "Dev/Clips", "playAutomatically": false}}]})");
        loop.restart();
        GameObject* g = loop.create("Hero1");
        g->transform()->setPosition({-4, 0, 0});
        unit = g->addComponent<battle::TempCharCom>();
        unit->testRangeObject.path = "Dev/Shot";
        unit->target = {4, 0, 0};
        loop.step();
    }
    // Searches the world anew on every call and includes shots that have already arrived. Callers
    // count them, and take the front one just when there is a single shot, so no order is relied
    // on.
    std::vector<GameObject*> shots() {
        std::vector<GameObject*> out;
        for (auto* s : loop.world().findObjectsOfType<models::bremto::SkillObjectSupport>()) out.push_back(s->gameObject());
        return out;
    }
};

TEST(DevScenes, TheSubstituteUnitKeepsTheBareTimeScale) {
    ShotWorld w;
    for (float f : {0.3f, 1.0f, 2.5f}) {
        // The float is widened to double for the comparison, so 0.3f is expected as about
        // 0.300000012, not 0.3; a scale multiplied by some other factor would fail for one or more
        // of these values.
        w.unit->messageSpeedControl(f);
        EXPECT_DOUBLE_EQ(w.loop.clock().timeScale(), f);
    }
}

TEST(DevScenes, TheSubstituteUnitFiresOneRememberedShotAtATime) {
    ShotWorld w;
    engine::log::clearCaptured();
    w.unit->rangeSkillObjectFire_Target();
    w.unit->rangeSkillObjectFire_Target();  // one is in flight: nothing
    ASSERT_EQ(w.shots().size(), 1u);
    // Picked while it is the sole shot; after the next call there are two and the front could be
    // either.
    GameObject* shot = w.shots().front();
    EXPECT_EQ(shot->transform()->position(), (Vec3{-4, 0, 0})) << "from the unit's position";
    w.unit->rangeSkillObjectFire_Add();  // always
    EXPECT_EQ(w.shots().size(), 2u);
    // 15 frames are 0.25 s, half of the flight: -4 + 8 * 0.5 = 0. One frame covers 8 / 30, about
    // 0.27, so the tolerance of 0.3 allows for being one frame off.
    w.loop.step(15);
    EXPECT_NEAR(shot->transform()->position().x, 0, 0.3) << "half way at half the flight time";
    w.loop.stepUntil([&] { return engine::log::capturedContains("objectEnd"); }, 60);
    EXPECT_NEAR(shot->transform()->position().x, 4, 1e-4);
    EXPECT_TRUE(shot->getComponent<engine::Animation>()->isPlaying("hit")) << "told fireSkillObjectEnd";
    // The unit forgets its shot on arrival, and this is what lets the next
    // rangeSkillObjectFire_Target fire again.
    EXPECT_FALSE(w.unit->curFireObject);
    // A single entry is expected although two shots were fired in the same frame.
    EXPECT_EQ(engine::log::capturedCount("] objectEnd"), 1u);
    w.unit->rangeSkillObjectFire_Target();
    // Three, not one: the two earlier shots are still in the world after their flight.
    EXPECT_EQ(w.shots().size(), 3u) << "the next remembered shot once the first arrived";
}

TEST(DevScenes, TheWalkDemonstrationLoopsWithoutEnd) {
    engine::TestLoop loop;
    GameObject* map = loop.create("BattleMapRoot");
    GameObject* info = loop.create("Mapinfo", map->transform());
    GameObject* cam = loop.create("Game Camera", info->transform());
    // The camera's start, used twice below: as the origin of the glide and as the place it must
    // return to.
    cam->transform()->setLocalPosition({0, 5, -10});
    auto* camera = cam->addComponent<battle::TestCamera>();
    GameObject* texture = loop.create("MapTexture", map->transform());
    GameObject* player = loop.create("Player");
    player->transform()->setLocalPosition({-1, 0, 0});
    player->transform()->setLocalEulerAngles({0, 90, 0});
    auto* walker = player->addComponent<battle::TestChar>();
    engine::log::clearCaptured();
    // About 20 steps to x 0, a frame, then the camera's glide and hold.
    EXPECT_TRUE(loop.stepUntil([] { return engine::log::capturedContains("TestCamera: looking"); }, 30));
    // One unit in about 20 steps is 0.05 a step, so 0.051 accepts a walker that stops one step
    // short of or past 0.
    EXPECT_NEAR(player->transform()->localPosition().x, 0, 0.051);
    EXPECT_FALSE(texture->activeSelf());
    EXPECT_TRUE(engine::log::capturedContains("TestCamera: looking forward at 'Player'"));
    // Worked out from the fixed start rather than the camera's present position, so it does not
    // matter how far the glide has already gone.
    const Vec3 glideEnd = Vec3{0, 5, -10} + cam->transform()->forward() * 10;
    // 150 frames are 2.5 s: long enough for the glide to finish, while the hold still keeps the
    // camera there.
    loop.step(150);
    EXPECT_NEAR(cam->transform()->localPosition().z, glideEnd.z, 1e-2);
    // After the 2.5 s hold the walker goes on to 3.5, then everything starts again.
    loop.stepUntil([&] { return engine::log::capturedContains("the walk starts again"); }, 400);
    EXPECT_TRUE(texture->activeSelf());
    // Compared exactly, as the camera is put back on its start and not moved near it.
    EXPECT_EQ(cam->transform()->localPosition(), (Vec3{0, 5, -10}));
    EXPECT_NEAR(player->transform()->localPosition().x, -1, 1e-4) << "back at its start";
    engine::log::clearCaptured();
    // Changed between two rounds without restarting anything: the state has to be read again when
    // the walker next stops, or the log would say "forward" once more.
    camera->cameraState = battle::TestCamera::CameraState::right;
    loop.stepUntil([&] { return engine::log::capturedContains("TestCamera: looking right"); }, 100);
    EXPECT_TRUE(engine::log::capturedContains("TestCamera: looking right at 'Player'")) << "the second round";
    (void)walker;
}

TEST(DevScenes, TheRealTestBattleFiresATestShot) {
    // Runs on the repository's own content folder instead of files written by the test, so it also
    // notices a broken "Temp" scene or shot prefab.
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    ASSERT_TRUE(loop.world().loadSceneNow("Temp"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    loop.step(100);  // the boss entrance is over
    EXPECT_DOUBLE_EQ(loop.clock().timeScale(), 1);
    GameObject* hero = loop.world().find("Temp/Hero1");
    ASSERT_NE(hero, nullptr);
    auto* unit = hero->getComponent<battle::TempCharCom>();
    ASSERT_NE(unit, nullptr);
    engine::log::clearCaptured();
    unit->rangeSkillObjectFire_Target();
    // Stops the test here if nothing was fired, since the next line dereferences the object.
    ASSERT_TRUE(unit->curFireObject);
    EXPECT_EQ(unit->curFireObject->name(), "TestShot(Clone)");
    EXPECT_TRUE(loop.stepUntil([&] { return engine::log::capturedContains("objectEnd"); }, 120));
    EXPECT_FALSE(unit->curFireObject);
    // Checked a second time because firing brings in further content, the shot, after the scene
    // itself was loaded without errors.
    EXPECT_EQ(loop.world().contentErrors(), 0);
}

}  // namespace

ENGINE_COMPONENT(ResetWitness)
