// Unit groups: the registry's keys, member placement and move targets, the side messages in
// order, the selection tint and the removal of dead units. Units come from the battle unit pool
// of a small content folder.
#include "TestParticipant.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CharUnit.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

using battle::CharUnit;
using engine::Vec3;

namespace tests {

namespace {

// Units come from the pool as TestParticipant objects, which note the calls a group makes to them.
// A group can so be tested without the battle unit itself.
class CharUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        CharUnit::charUnitClear();
        // The model's shadow field names the child "Shadow", and that child's renderer is what the
        // selection tint changes. Without the link shadowOf would have nothing to return.
        loop.writeContent("Resources/QD/Prefab/Player/15011001.prefab",
                          R"({"name": "15011001",
                              "components": [{"type": "OvrinChar", "fields": {"charType": 1, "shadow": "Shadow"}},
                                             {"type": "TestParticipant"}],
                              "children": [{"name": "Shadow", "components": [{"type": "Renderer",
                                            "fields": {"materials": ["QD/Materials/Shadow"]}}]}]})");
        loop.writeContent("Resources/QD/Buff.prefab", R"({"name": "Buff"})");
        // The two materials have different names and tints, so a test can tell which one a shadow
        // shows at the moment.
        loop.writeContent("Resources/QD/Materials/Shadow.mat", R"({"colors": {"_TintColor": [0, 0, 0, 0.5]}})");
        loop.writeContent("Resources/QD/Materials/EChoice.mat", R"({"colors": {"_TintColor": [1, 1, 1, 1]}})");
        loop.world().tags().addTag("My");
        loop.world().tags().addTag("Enumy");
        loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        pool = loop.create("BattleUnitPool")->addComponent<battle::BattleUnitPoolManager>();
        // The content files are written before this step starts the asset and pool managers.
        loop.step();
    }
    void TearDown() override { CharUnit::charUnitClear(); }

    std::shared_ptr<const engine::Template> prefab() { return loop.world().resources().loadTemplate("QD/Prefab/Player/15011001"); }

    // Spawns from the pool and steps once, so that the unit has started before a test uses it.
    TestParticipant* unit() {
        auto* p = pool->Spawn("15011001", true)->getComponent<TestParticipant>();
        loop.step();
        return p;
    }

    // Makes a group with a leader but does not register it; a test that needs the key calls
    // charUnitAdd itself. The index and the side are set first, because the key is made from both.
    std::shared_ptr<CharUnit> group(int index, bool enemy, Vec3 leaderAt) {
        auto g = std::make_shared<CharUnit>();
        g->unitIndex = index;
        g->isEnumy = enemy;
        TestParticipant* leader = unit();
        leader->transform()->setPosition(leaderAt);
        g->setChar(leader);
        return g;
    }

    // The cast is unchecked and holds because the units of this fixture carry a TestParticipant.
    static TestParticipant* as(battle::StatParticipant* p) { return static_cast<TestParticipant*>(p); }
    static engine::Renderer* shadowOf(battle::StatParticipant* p) {
        return p->model()->shadow->getComponent<engine::Renderer>();
    }

    engine::TestLoop loop;
    battle::BattleUnitPoolManager* pool = nullptr;
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_FLOAT_EQ(a.z, b.z);
}

}  // namespace

TEST_F(CharUnitTest, KeysNameTheSideAndASecondGroupOfOneKeyIsRefused) {
    auto own = std::make_shared<CharUnit>();
    own->unitIndex = 3;
    auto enemy = std::make_shared<CharUnit>();
    enemy->unitIndex = 12;
    enemy->isEnumy = true;
    auto again = std::make_shared<CharUnit>();
    again->unitIndex = 3;
    EXPECT_TRUE(CharUnit::charUnitAdd(own));
    EXPECT_TRUE(CharUnit::charUnitAdd(enemy));
    // The index and side are those of the first group. The refused group still gets the key "U3",
    // but the registry goes on returning the first one.
    EXPECT_FALSE(CharUnit::charUnitAdd(again));
    EXPECT_EQ(own->key, "U3");
    EXPECT_EQ(enemy->key, "E12");
    EXPECT_EQ(again->key, "U3");
    EXPECT_EQ(CharUnit::getCharUnit("U3"), own);
    EXPECT_EQ(CharUnit::getCharUnit("E3"), nullptr);
    // The list is sorted by key and not by order of entry: "U3" was added first and comes second.
    EXPECT_EQ(CharUnit::getCharUnitDicKeyList(), (std::vector<std::string>{"E12", "U3"}));
    // Removal goes by the group and not just by its key. If the key alone counted, the refused
    // group would throw out the registered one.
    CharUnit::charUnitRemove(*again);
    EXPECT_EQ(CharUnit::getCharUnit("U3"), own);
    CharUnit::charUnitClear();
    EXPECT_TRUE(CharUnit::CharUnitDic().empty());
}

TEST_F(CharUnitTest, MembersArePlacedAroundTheLeaderAndWalkAroundTheTarget) {
    const Vec3 leaderAt{5, 0, 5};
    const Vec3 target{10, 0, 2};
    auto g = group(2, true, leaderAt);
    ASSERT_TRUE(CharUnit::charUnitAdd(g));
    for (int i = 0; i < 6; ++i) ASSERT_NE(g->addPat(prefab()), nullptr);
    ASSERT_EQ(g->PatDic().size(), 6u);
    // Five places around the leader, then the row starts over, so members 0 and 5 share (0, 0,
    // -1). With the leader at (5, 0, 5), member 1 stands at (4, 0, 4).
    const Vec3 placed[] = {{0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) expectNear(g->getPat(i)->transform()->position(), leaderAt + placed[i]);
    g->setSMPosMove(target);
    expectNear(as(g->Char())->moveTarget, target);
    // Walking uses another order than placing: member 0 stands behind the leader at z - 1 but
    // walks to z + 1, here (10, 0, 3). Member 5 gets no offset and walks to the target itself,
    // like the leader.
    const Vec3 walks[] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}, {0, 0, 0}};
    for (int i = 0; i < 6; ++i) expectNear(as(g->getPat(i))->moveTarget, target + walks[i]);
    // An index past the last member gives null.
    EXPECT_EQ(g->getPat(6), nullptr);
    EXPECT_NE(g->getPat(0), g->getPat(1));
}

TEST_F(CharUnitTest, TheSideMessagesComeInOrder) {
    auto own = group(3, false, {});
    CharUnit::charUnitAdd(own);
    own->addPat(prefab());
    // Each noted call includes the key and tag the unit had at that moment, which shows the order:
    // the side's tag is on the unit before setTargetTag, and the key before the bar message.
    // Leader and members get differently named bar messages.
    own->setStopPos();
    EXPECT_EQ(as(own->Char())->calls,
              (std::vector<std::string>{"setTargetTag Enumy tag My", "barSpriteCharSet 0 key U3"}));
    EXPECT_EQ(as(own->getPat(0))->calls, (std::vector<std::string>{"setTargetTag Enumy tag My", "barSpriteSet 0 key U3"}));
    EXPECT_FALSE(own->Char()->model()->isEnumy);

    auto enemy = group(2, true, {});
    CharUnit::charUnitAdd(enemy);
    enemy->addPat(prefab());
    // On this path the leader gets its walk target while still untagged and without a key, and no
    // bar message. The member is tagged first and then sent to its place, and its key is set
    // before the bar message.
    enemy->setSMPosMove({1, 0, 0});
    EXPECT_EQ(as(enemy->Char())->calls,
              (std::vector<std::string>{"setSMPosTarget key  tag Untagged", "setTargetTag My tag Enumy"}));
    EXPECT_EQ(enemy->Char()->charUnitKey, "E2");
    EXPECT_EQ(as(enemy->getPat(0))->calls, (std::vector<std::string>{"setTargetTag My tag Enumy",
                                                                      "setSMPosTarget key  tag Enumy",
                                                                      "barSpriteSet 1 key E2"}));
    EXPECT_TRUE(enemy->Char()->model()->isEnumy);
    EXPECT_TRUE(enemy->getPat(0)->model()->isEnumy);
}

TEST_F(CharUnitTest, SelectionTintsOwnGroupsByIndexAndEnemiesWhite) {
    auto own = group(7, false, {});
    own->addPat(prefab());
    own->selectColor(true);
    for (battle::StatParticipant* p : {own->Char(), own->getPat(0)}) {
        auto m = shadowOf(p)->sharedMaterial();
        ASSERT_TRUE(m);
        // Compares only the start of the name, so anything appended to the material's name does
        // not matter.
        EXPECT_EQ(m->name().rfind("EChoice", 0), 0u) << m->name();
        // The material file itself is white, so the red must come from the group's index 7.
        EXPECT_EQ(m->colors().at("_TintColor"), engine::Color(124 / 255.f, 0, 0, 1));
    }
    // Deselecting brings back the shadow's own material with its untouched tint.
    own->selectColor(false);
    EXPECT_EQ(shadowOf(own->Char())->sharedMaterial()->name().rfind("Shadow", 0), 0u);
    EXPECT_EQ(shadowOf(own->Char())->sharedMaterial()->colors().at("_TintColor"), engine::Color(0, 0, 0, 0.5f));

    // Same index as the own group above, so the white is due to the side alone.
    auto enemy = group(7, true, {});
    enemy->selectColor(true);
    EXPECT_EQ(shadowOf(enemy->Char())->sharedMaterial()->colors().at("_TintColor"), engine::Color::white());

    struct Case {
        int index;
        engine::Color tint;
    };
    for (const Case& c : {Case{6, {23 / 255.f, 88 / 255.f, 0, 1}}, Case{11, {99 / 255.f, 9 / 255.f, 1, 1}},
                          Case{-1, engine::Color::white()}}) {
        // The tint needs neither a leader nor a registered group; an index without a colour, such
        // as -1, gives white.
        CharUnit g;
        g.unitIndex = c.index;
        EXPECT_EQ(g.selectionTint(), c.tint) << c.index;
    }
}

TEST_F(CharUnitTest, RemovingDeadUnits) {
    auto led = group(1, false, {});
    CharUnit::charUnitAdd(led);
    led->addPat(prefab());
    // The flag is false for the leader and true for a member. The leader's place becomes null, but
    // the group stays registered because it still has a member.
    led->removeChar(false, led->Char());
    EXPECT_EQ(led->Char(), nullptr);
    EXPECT_EQ(CharUnit::getCharUnit("U1"), led);

    auto leaderless = std::make_shared<CharUnit>();
    leaderless->unitIndex = 4;
    leaderless->isEnumy = true;
    CharUnit::charUnitAdd(leaderless);
    leaderless->addPat(prefab());
    leaderless->addPat(prefab());
    // Both members are fetched before the first removal, so the test does not depend on what an
    // index means afterwards.
    battle::StatParticipant* first = leaderless->getPat(0);
    battle::StatParticipant* second = leaderless->getPat(1);
    leaderless->removeChar(true, first);
    EXPECT_EQ(CharUnit::getCharUnit("E4"), leaderless);
    // Without a leader, the last member takes the group out of the registry. The local pointer
    // keeps the object alive for the checks below.
    leaderless->removeChar(true, second);
    EXPECT_EQ(CharUnit::getCharUnit("E4"), nullptr);
    // A new group already has its skill slots: slot 0 is active, slot 3 passive, and an unfilled
    // slot has the data index -1.
    EXPECT_EQ(leaderless->skillInfo[0].Type(), battle::SkillType::Active);
    EXPECT_EQ(leaderless->skillInfo[3].Type(), battle::SkillType::Passive);
    EXPECT_EQ(leaderless->skillInfo[4].DataIndex(), -1);
}

}  // namespace tests
