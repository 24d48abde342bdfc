// The participant registry: who the start step registers, pooled reuse, removal.
#include "TestParticipant.h"
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>

using battle::OvrinBehaviourScript;

namespace tests {

namespace {

// Compares raw pointers, so an absent participant gives 0 and one registered twice gives 2.
size_t entriesOf(const OvrinBehaviourScript* p) {
    const auto& list = OvrinBehaviourScript::OvrinScriptList();
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [p](const auto& r) { return r.get() == p; }));
}

// The kind is set after the component is added but before the loop steps, so it is already in
// place when the start step decides whether to register the participant.
TestParticipant* made(engine::TestLoop& loop, const std::string& kind) {
    auto* p = loop.create("Unit " + kind)->addComponent<TestParticipant>();
    p->kind = kind;
    return p;
}

}  // namespace

// Needs no loop or world: the list is static, so the first access itself has to yield an empty
// list.
TEST(ParticipantRegistry, IsAnEmptyListOnFirstAccess) {
    EXPECT_TRUE(OvrinBehaviourScript::OvrinScriptList().empty());
}

TEST(ParticipantRegistry, TheStartStepRegistersOnlyUnitsAndBossesOnce) {
    engine::TestLoop loop;
    struct Case {
        std::string kind;
        size_t entries;
    };
    const Case cases[] = {{"CharBattle", 1}, {"BossChar", 1}, {"BossDamageField", 0}, {"Other", 0}};
    std::vector<TestParticipant*> made_;
    for (const auto& c : cases) made_.push_back(made(loop, c.kind));
    // Adding the component registers nobody yet, which leaves room to set the kind afterwards.
    EXPECT_TRUE(OvrinBehaviourScript::OvrinScriptList().empty());
    // Three steps instead of one, so a registration repeated on each frame would show up as more
    // than one entry.
    loop.step(3);
    for (size_t i = 0; i < made_.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        EXPECT_EQ(entriesOf(made_[i]), cases[i].entries);
        EXPECT_EQ(made_[i]->getClassName(), cases[i].kind);
        EXPECT_TRUE(made_[i]->hasBuffStorage());
    }
    EXPECT_EQ(OvrinBehaviourScript::OvrinScriptList().size(), 2u);
    EXPECT_EQ(OvrinBehaviourScript::OvrinScriptList()[0].get(), made_[0]);
}

TEST(ParticipantRegistry, APooledUnitReusedKeepsOneEntryAndItsBuffStorage) {
    engine::TestLoop loop;
    TestParticipant* p = made(loop, "CharBattle");
    loop.step();
    // A key and an empty effect mark the buff storage; they would be gone if switching the unit
    // off and on built new containers.
    p->buffKeyList->push_back("10_1");
    p->buffEffectDic->emplace("10_1", nullptr);
    for (int round = 0; round < 2; ++round) {
        p->gameObject()->setActive(false);
        loop.step();
        p->gameObject()->setActive(true);
        loop.step();
    }
    EXPECT_EQ(entriesOf(p), 1u);
    EXPECT_EQ(OvrinBehaviourScript::OvrinScriptList().size(), 1u);
    ASSERT_EQ(p->buffKeyList->size(), 1u);
    EXPECT_EQ(p->buffEffectDic->count("10_1"), 1u);
}

TEST(ParticipantRegistry, RemovingAnAbsentParticipantChangesNothingAndDestructionRemoves) {
    engine::TestLoop loop;
    TestParticipant* a = made(loop, "CharBattle");
    TestParticipant* b = made(loop, "BossChar");
    TestParticipant* field = made(loop, "BossDamageField");
    loop.step();
    // This participant was never registered because of its kind, so the removal has nothing to
    // find and must leave the other two in their order.
    field->scriptListRemove();
    // A reference to the live list, so the later checks see each removal without fetching it
    // again.
    const auto& list = OvrinBehaviourScript::OvrinScriptList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), a);
    EXPECT_EQ(list[1].get(), b);
    loop.world().destroy(a->gameObject());
    loop.step();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].get(), b);
    // Unlike the destruction above, this removes a participant whose object still exists.
    b->scriptListRemove();
    EXPECT_TRUE(list.empty());
}

}  // namespace tests
