// The demo content's buffs: two units from the battle unit pool of the demo game scene take a
// stun and an attack buff of the demo rows.
#include "TestParticipant.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/Buff.h"
#include "battle/BuffManager.h"
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/pool/Pool.h"
#include "shell/AutoXmlParser.h"
#include "statemachine/StateMachineBehaviour.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace tests {

namespace {

// Collects the names of the switched-on children of the unit's "Buff" child, in child order rather
// than the order in which buffs were added. A unit without a "Buff" child gives an empty list,
// because the loop condition tests the pointer first.
std::vector<std::string> shownObjects(const GameObject* unit) {
    std::vector<std::string> names;
    engine::Transform* buff = unit->transform()->find("Buff");
    for (int i = 0; buff && i < buff->childCount(); ++i)
        if (buff->child(i)->gameObject()->activeSelf()) names.push_back(buff->child(i)->gameObject()->name());
    return names;
}

}  // namespace

TEST(DemoBuffs, TwoPooledUnitsTakeAStunAndAnAttackBuff) {
    // The language is set on the shared platform object before the loop is built and outlives it,
    // so the end of the test puts it back to nullopt.
    engine::platform::Platform::current().setSystemLanguage(10);
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    ASSERT_EQ(loop.world().contentErrors(), 0);
    ASSERT_TRUE(loop.stepUntil([] { return shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit; }, 1000));
    auto* pool = battle::BattleUnitPoolManager::my.get();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->gameObject()->name(), "BattleUnitPool");
    battle::BuffManager* manager = battle::BuffManager::My();
    ASSERT_NE(manager, nullptr);

    // The floating label is the HUD's; a recorder stands in for it.
    engine::Transform* templates = loop.world().find("GameScene/SingletonObject/PoolManager")->transform()->find("Templates");
    ASSERT_NE(templates, nullptr);
    GameObject* label = loop.create("DamageLabel", templates);
    label->addComponent<LabelRecorder>();
    engine::pool::Pool::shared(loop.world())->addTemplate(label);
    // The recorder's list is shared by all labels, so it is emptied before the exact comparison of
    // texts below.
    LabelRecorder::shown().clear();

    std::vector<battle::OvrinBehaviourScript*> targets;
    std::vector<GameObject*> units;
    std::vector<StateMachine::StateMachineBehaviour*> runners;
    // The same name twice: the pool has to hand out two separate objects.
    for (const char* name : {"15011001", "15011001"}) {
        GameObject* unit = pool->Spawn(name, true);
        ASSERT_NE(unit, nullptr) << name;
        auto* p = unit->addComponent<TestParticipant>();
        p->stats.att = 100;
        // The demo follower's own graph runner is the one a stun pauses.
        runners.push_back(unit->getComponent<StateMachine::StateMachineBehaviour>());
        ASSERT_NE(runners.back(), nullptr) << name;
        // Starting unpaused means that a paused runner further down can only be the stun's doing.
        runners.back()->isPaused = false;
        units.push_back(unit);
        targets.push_back(p);
    }
    ASSERT_NE(units[0], units[1]);
    loop.step();
    manager->buffTimeStart();
    // One buff object covers both targets. The stun goes in first, then the attack buff, which
    // adds a fifth of the base attack: 100 + 20 = 120.
    for (const char* index : {"10011001", "10091001"}) {
        auto buff = battle::Buff::create(index, targets);
        ASSERT_NE(buff, nullptr) << index;
        manager->newBuffAdd(buff);
    }
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(units[i]->name());
        auto* p = units[i]->getComponent<TestParticipant>();
        EXPECT_EQ(p->stats.endAtt, 120);
        EXPECT_TRUE(p->stats.isStun);
        EXPECT_TRUE(runners[i]->isPaused);
        // The stun was added first, yet its object 16701103 comes second, since the list follows
        // child order.
        EXPECT_EQ(shownObjects(units[i]), (std::vector<std::string>{"16709102", "16701103"}));
    }
    std::vector<std::string> texts;
    for (const auto& m : LabelRecorder::shown()) texts.push_back(m.text);
    // Adding a buff shows the texts of all buffs a unit holds. The stun gives one text per unit,
    // then the attack buff gives "Stun", "Attack up" per unit: 2 + 2 * 2 = 6.
    EXPECT_EQ(texts, (std::vector<std::string>{"Stun", "Stun", "Stun", "Attack up", "Stun", "Attack up"}));
    const engine::Vec3 gauge = units[1]->transform()->find("Gauge")->position();
    // The last label belongs to the second unit, as targets are served in list order.
    EXPECT_FLOAT_EQ(LabelRecorder::shown().back().targetPos.y, gauge.y);
    EXPECT_FLOAT_EQ(gauge.y - units[1]->transform()->position().y, 1.8f);

    // The demo stun lasts two seconds; the attack buff goes on.
    loop.step(140);
    // At 60 steps a second, 140 steps are about 2.33 s, just past the stun's end.
    for (size_t i = 0; i < units.size(); ++i) {
        auto* p = units[i]->getComponent<TestParticipant>();
        EXPECT_FALSE(p->stats.isStun);
        EXPECT_FALSE(runners[i]->isPaused);
        EXPECT_EQ(p->stats.endAtt, 120);
        EXPECT_EQ(shownObjects(units[i]), (std::vector<std::string>{"16709102"}));
    }
    EXPECT_EQ(LabelRecorder::shown().back().text, "Attack up");
    manager->buffTimeStop();
    // Stopping the buff time takes the still running attack buff back off, so the attack returns
    // to its base of 100.
    EXPECT_EQ(units[0]->getComponent<TestParticipant>()->stats.endAtt, 100);
    engine::platform::Platform::current().setSystemLanguage(std::nullopt);
    LabelRecorder::shown().clear();
}

}  // namespace tests
