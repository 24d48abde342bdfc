// Pooled shots: the straight flight's timing and its fixed aim, the impact's hit message and boss
// label, the return to the pool, and a scene load while a shot flies.
#include "TestParticipant.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/DamageMessage.h"
#include "battle/RangeAttackObject.h"
#include "battle/RangeObjectDespawn.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tests {

// A target that writes down the hits it takes.
class HitRecorder : public engine::Behaviour {
public:
    // Registers both methods under string names. The shot knows its target's method only as the
    // text "getDamage", so a name changed here must change in the tests too.
    static void describe(engine::TypeInfo<HitRecorder>& t);
    void getDamage(int d) { hits.push_back("getDamage " + std::to_string(d)); }
    void damageMessage(battle::DamageMessage m) { hits.push_back("label " + std::to_string(m.damage)); }
    // Both messages land in this one list in order of arrival, so comparing the whole list also
    // proves that no other hit or label came.
    std::vector<std::string> hits;
};

void HitRecorder::describe(engine::TypeInfo<HitRecorder>& t) {
    t.base<engine::Behaviour>();
    t.method("getDamage", &HitRecorder::getDamage);
    t.method("damageMessage", &HitRecorder::damageMessage);
}

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::HitRecorder, "HitRecorder")

namespace tests {

namespace {

class ProjectileTest : public ::testing::Test {
protected:
    // Writes the content first, because the pool spawns "30001" from the prefab file. The closing
    // step lets the new components start before a test fires.
    void SetUp() override {
        loop.writeContent("Resources/QD/Prefab/30001.prefab", R"({"name": "30001", "components": [{"type": "RangeObjectDespawn"}]})");
        loop.writeContent("scenes/Next.json", R"({"objects": []})");
        engine::GameObject* hub = loop.create("AssetHub");
        hub->addComponent<models::bremto::QDManager>();
        engine::GameObject* poolObject = loop.create("BattleUnitPool");
        pool = poolObject->addComponent<battle::BattleUnitPoolManager>();
        loop.world().dontDestroyOnLoad(hub);
        loop.world().dontDestroyOnLoad(poolObject);
        target = loop.create("Target");
        // The hub, the pool and the target must outlive the scene load of the last test, which
        // still reads `recorder` and lets the pool take the shot back afterwards.
        loop.world().dontDestroyOnLoad(target);
        target->transform()->setPosition({6, 0, 0});
        recorder = target->addComponent<HitRecorder>();
        loop.step();
    }

    // Fires from the origin at the target standing at x = 6, so the flight is 6 units long. The
    // damage and the method to call travel together in the attack record.
    battle::RangeObjectDespawn* fire(int damage) {
        engine::GameObject* shot = pool->Spawn("30001", false);
        shot->transform()->setPosition({0, 0, 0});
        auto* s = shot->getComponent<battle::RangeObjectDespawn>();
        loop.step();  // its start subscribes it to scene loads
        s->attack(battle::RangeAttackObject(damage, engine::Ref<engine::GameObject>(target), "getDamage"));
        return s;
    }
    // Turns seconds into whole frames at 60 a second, rounded to the nearest: 0.45 s is 27 steps,
    // 1.05 s is 63.
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }

    engine::TestLoop loop;
    battle::BattleUnitPoolManager* pool = nullptr;
    engine::GameObject* target = nullptr;
    HitRecorder* recorder = nullptr;
};

TEST_F(ProjectileTest, ASixUnitShotHitsHalfASecondLaterWhereTheTargetStood) {
    battle::RangeObjectDespawn* shot = fire(42);
    target->transform()->setPosition({6, 0, 3});  // moving away does not change the aim
    // 27 frames leave the shot just short of its 0.5 s flight; the next 6 frames carry it to 0.55
    // s and past the hit.
    run(0.45);
    EXPECT_TRUE(recorder->hits.empty());
    run(0.1);
    EXPECT_EQ(recorder->hits, std::vector<std::string>{"getDamage 42"});
    EXPECT_FLOAT_EQ(shot->transform()->position().x, 6.0f);
    EXPECT_FLOAT_EQ(shot->transform()->position().z, 0.0f);
    // The hit alone does not return the shot; it stays active until the wait after the impact is
    // over.
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    run(1.05);  // no impact clip: back in the pool 1 s after the hit
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_EQ(shot->transform()->parent(), pool->transform());
}

TEST_F(ProjectileTest, AShotAtTheBossShowsTheNumberOfItsRecord) {
    engine::GameObject* poolObject = loop.create("PoolManager");
    engine::GameObject* templates = loop.create("Templates", poolObject->transform());
    // The parent is switched off so that the template beneath it is not live in the scene; only
    // spawned copies are.
    templates->setActive(false);
    // A HitRecorder plays the label here: it answers "damageMessage", and each spawned copy keeps
    // its own list.
    loop.create("DamageLabel", templates->transform())->addComponent<HitRecorder>();
    auto* labels = poolObject->addComponent<engine::pool::Pool>();
    labels->setPoolName("PoolManager");
    labels->addTemplate(templates->transform()->find("DamageLabel")->gameObject());
    loop.step();
    engine::GameObject* shotObject = pool->Spawn("30001", false);
    auto* shot = shotObject->getComponent<battle::RangeObjectDespawn>();
    shot->isTargetBoss = true;
    loop.step();
    // Calls the impact directly, without a flight, so the label and the hit can be checked with no
    // further step.
    shot->attackEffect(battle::RangeAttackObject(77, engine::Ref<engine::GameObject>(target), "getDamage"));
    ASSERT_EQ(labels->spawned().size(), 1u);
    EXPECT_EQ(labels->spawned()[0]->getComponent<HitRecorder>()->hits, std::vector<std::string>{"label 77"});
    EXPECT_EQ(recorder->hits, std::vector<std::string>{"getDamage 77"});
}

TEST_F(ProjectileTest, ASceneLoadReturnsAShotInFlightWithoutAHit) {
    battle::RangeObjectDespawn* shot = fire(42);
    // 12 frames, well inside the 0.5 s flight. With the 0.6 s after the load the total is 0.8 s,
    // so a shot still flying would have hit by the time of the check.
    run(0.2);
    loop.world().loadScene("Next");
    run(0.6);
    EXPECT_TRUE(recorder->hits.empty());
    EXPECT_FALSE(shot->gameObject()->activeSelf());
}

}  // namespace

}  // namespace tests
