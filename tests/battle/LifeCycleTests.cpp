// The battle unit's pooled life cycle, its walk to a formation point and its clips: enabling
// resets the graph (and mends a cast cut short), disabling returns the unit to the pool at once,
// the walk reports its arrival by starting the battle, attack clips are drawn by model kind.
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/AnyState.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/StringParameter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using battle::CharBattle;
namespace sm = StateMachine;

namespace tests {

namespace {

class LifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        loop.world().tags().addTag("My");
        loop.world().tags().addTag("Enumy");
        auto* hub = loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        hub->aniDic = {{"Idle01", "01"}, {"Move01", "02"}, {"Dead01", "05"}, {"Idle02", "07"},
                       {"Attack01", "04"}, {"Attack02", "10"}, {"Attack03", "11"}};
        loop.create("Ground")->addComponent<engine::NavArea>();  // 10 by 10 around the origin
        graph->name = "Unit";
        graph->AddState<sm::AnyState>("Any", "any");
        graph->AddState<sm::State>("Idle", "idle")->isDefaultState = true;
        graph->AddState<sm::State>("Fight", "fight");
        graph->AddParameter<sm::BoolParameter>("isBattle");
        graph->AddParameter<sm::StringParameter>("TargetTag");
        engine::GameObject* map = loop.create("BattleMapRoot");
        stage = map->addComponent<battle::BattleStage>();
        stage->isPlunderMap = true;  // no round set-up
        loop.step();
        stage->stopRoutine("PillageSetUp");  // a bare map: no plunder set-up either
    }

    // A started own unit with a library model, an agent, a graph and the clips of the hub.
    CharBattle* unit(const std::string& name, engine::Vec3 at = {}) {
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(at);
        g->addComponent<models::bremto::OvrinChar>()->charType = models::bremto::OvrinChar::Type::Monster;
        auto* anim = g->addComponent<engine::Animation>();
        engine::AnimationClip clip;
        clip.length = 1;
        for (const char* c : {"01", "02", "04", "05", "07", "10", "11"}) anim->addClip(clip, c);
        g->addComponent<engine::NavMeshAgent>()->speed = 4;
        g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
        auto* u = g->addComponent<CharBattle>();
        g->setTag("My");
        loop.step();
        return u;
    }
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    static sm::StateMachineBehaviour* runner(CharBattle* u) { return u->gameObject()->getComponent<sm::StateMachineBehaviour>(); }

    engine::TestLoop loop;
    std::shared_ptr<sm::StateMachine> graph = std::make_shared<sm::StateMachine>();
    battle::BattleStage* stage = nullptr;
};

TEST_F(LifeCycleTest, AUnitWithinReachArrivesAtTheFirstCheckAndStartsTheBattle) {
    CharBattle* u = unit("Mob", {0, 0, 0});
    u->setSMPosTarget({0.5f, 0, 0});
    EXPECT_FLOAT_EQ(u->agent()->stoppingDistance, 0.5f);
    run(0.05);
    EXPECT_FALSE(stage->isStart);
    run(0.07);
    EXPECT_TRUE(stage->isStart);
    EXPECT_TRUE(u->gameObject()->getComponent<engine::Animation>()->isPlaying("01"));  // Idle01
}

TEST_F(LifeCycleTest, AWalkArrivesOnlyAtTheLastOrderAndNeverOffTheGround) {
    CharBattle* u = unit("Mob", {0, 0, 0});
    u->setSMPosTarget({-4, 0, 0});
    u->setSMPosTarget({4, 0, 0});
    EXPECT_TRUE(u->gameObject()->getComponent<engine::Animation>()->isPlaying("02"));  // Move01
    run(0.5);
    EXPECT_FALSE(stage->isStart);
    run(3.0);
    EXPECT_TRUE(stage->isStart);
    EXPECT_NEAR(u->transform()->position().x, 4.0f, 0.8f);

    // Placed far off the walkable ground: the order only plays the walk.
    stage->isStart = false;
    CharBattle* lost = unit("Lost", {100, 0, 100});
    lost->setSMPosTarget({100.2f, 0, 100});
    EXPECT_TRUE(lost->gameObject()->getComponent<engine::Animation>()->isPlaying("02"));
    run(1.0);
    EXPECT_FALSE(stage->isStart);
}

// A pooled unit enabled off the ground (where the pool keeps it) and then placed on it, its agent
// stopped by its last attack: the order still takes it there.
TEST_F(LifeCycleTest, AUnitEnabledOffTheGroundAndPlacedOnItStillWalks) {
    CharBattle* u = unit("Mob", {100, 0, 100});
    u->agent()->stop();
    u->transform()->setPosition({-3, 0, 0});
    ASSERT_FALSE(u->agent()->isOnNavMesh());
    u->setSMPosTarget({3, 0, 0});
    run(3.0);
    EXPECT_TRUE(stage->isStart);
    EXPECT_NEAR(u->transform()->position().x, 3.0f, 0.8f);
}

TEST_F(LifeCycleTest, EnablingResetsTheGraphAndMendsACastCutShortUnlessStunned) {
    CharBattle* u = unit("Mob");
    sm::StateMachineBehaviour* r = runner(u);
    r->SetState("Fight");
    u->isSkillUesing = true;
    r->isPaused = true;  // a cast pauses the graph
    u->gameObject()->setActive(false);
    EXPECT_FALSE(u->isSkillUesing);
    auto* anim = u->gameObject()->getComponent<engine::Animation>();
    anim->stop();
    u->gameObject()->setActive(true);
    EXPECT_TRUE(anim->isPlaying("02"));  // Move01 on every enabling but the first
    EXPECT_FALSE(r->isPaused);
    EXPECT_EQ(r->currentState->name, "Idle");
    EXPECT_FALSE(*r->executingStateMachine->GetPrameter("isBattle")->Boxed().get<bool>());
    // A stored stun keeps it paused.
    u->stats.isStun = true;
    r->isPaused = true;
    u->gameObject()->setActive(false);
    u->gameObject()->setActive(true);
    EXPECT_TRUE(r->isPaused);
}

// A unit back from the pool still has the agent its last attack stopped; the walk-in resumes it,
// or it would stand at its start and the round would never begin.
TEST_F(LifeCycleTest, AUnitReusedFromThePoolWalksInAgain) {
    CharBattle* u = unit("Mob", {0, 0, 0});
    u->agent()->stop();  // as the attack state leaves it
    u->disable();
    u->transform()->setPosition({-4, 0, 0});
    u->gameObject()->setActive(true);
    loop.step();
    u->setSMPosTarget({4, 0, 0});
    EXPECT_FALSE(u->agent()->isStopped());
    run(3.5);
    EXPECT_NEAR(u->transform()->position().x, 4.0f, 0.8f);
    EXPECT_TRUE(stage->isStart);
}

TEST_F(LifeCycleTest, DisableCancelsThePendingDespawnAndPoolsAtOnce) {
    CharBattle* u = unit("Mob");
    u->invoke("GOdespawn", 4.0);
    u->disable();
    EXPECT_FALSE(u->isInvoking("GOdespawn"));
    EXPECT_EQ(u->gameObject()->tag(), "Untagged");
    EXPECT_FALSE(u->agent()->enabled());
}

TEST_F(LifeCycleTest, HeroModelsDrawAmongThreeAttackClipsOthersAmongTwo) {
    std::map<std::string, int> hero, other;
    CharBattle* h = unit("13011005");
    CharBattle* m = unit("15001001");
    for (int i = 0; i < 300; ++i) {
        h->aniAttack();
        ++hero[h->aniAttackName];
        m->aniAttack();
        ++other[m->aniAttackName];
    }
    EXPECT_EQ(hero.size(), 3u);
    // Attack01 a third, Attack02 and Attack03 share the rest (0.67 × 0.66 and 0.67 × 0.34).
    EXPECT_NEAR(hero["Attack01"], 100, 30);
    EXPECT_NEAR(hero["Attack02"], 133, 30);
    EXPECT_NEAR(hero["Attack03"], 67, 25);
    EXPECT_EQ(other.size(), 2u);
    EXPECT_NEAR(other["Attack01"], 150, 30);
    auto* anim = m->gameObject()->getComponent<engine::Animation>();
    EXPECT_TRUE(anim->isPlaying(m->aniAttackName == "Attack01" ? "04" : "10"));
    loop.stepSeconds(1.1);
    EXPECT_TRUE(anim->isPlaying("01"));  // Idle01 queued behind
}

}  // namespace

}  // namespace tests
