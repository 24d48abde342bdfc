// The unit graphs' target search over the battle participants.
#include "TestParticipant.h"
#include "battle/FindClosestOvrin.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tests {

namespace {

using models::bremto::OvrinChar;

// One search node serves the whole test and is entered again by each find() call, so its store
// still holds the previous result until the node writes a new one. The no-match and empty-tag
// tests depend on this.
class Targeting : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        for (const char* t : {"My", "Enumy"}) loop.world().tags().addTag(t);
    }
    // A registered participant tagged `tag` at `p`; with a model type, a library model of it.
    engine::GameObject* unit(const std::string& name, const std::string& tag, engine::Vec3 p,
                             std::optional<OvrinChar::Type> model = std::nullopt) {
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(p);
        // A unit built without a model type gets no OvrinChar at all, so the search also has to
        // cope with participants that lack the component.
        g->addComponent<TestParticipant>();
        if (model) g->addComponent<OvrinChar>()->charType = *model;
        g->setTag(tag);
        return g;
    }
    engine::GameObject* find(engine::GameObject* source, const std::string& tag) {
        loop.step();  // participants register when they start
        search->gameObject->SetValue(source);
        search->tag->SetValue(tag);
        // Switched on again for each search, because an earlier one with an empty tag would have
        // left the node disabled.
        search->enabled = true;
        search->Reset();
        search->OnEnter();
        return search->store->Value().as<engine::GameObject>().get();
    }

    engine::TestLoop loop;
    std::unique_ptr<StateMachine::Action::FindClosestOvrin> search =
        StateMachine::makeNode<StateMachine::Action::FindClosestOvrin>();
};

TEST_F(Targeting, AHealerWithNoOtherOwnHeroTargetsItself) {
    auto* healer = unit("Healer", "My", {0, 0, 0});
    unit("Foe", "Enumy", {1, 0, 0});
    // The "HeroHeal" suffix turns a side's tag into a healing search of that side. The foe one
    // unit away is therefore no candidate, and with nobody else on the healer's side the healer is
    // the answer.
    EXPECT_EQ(find(healer, "MyHeroHeal"), healer);
    EXPECT_TRUE(search->IsFinished());
}

// The ally is the farthest candidate at 5, so it can win only if the monster at 1, the boss at 2
// and the "BossChar" unit at 4 are all passed over. The healer at distance 0 must also give way
// once another own unit qualifies.
TEST_F(Targeting, AHealingSearchSkipsMonsterAndBossModels) {
    auto* healer = unit("Healer", "Enumy", {0, 0, 0});
    unit("Monster", "Enumy", {1, 0, 0}, OvrinChar::Type::Monster);
    unit("Boss", "Enumy", {2, 0, 0}, OvrinChar::Type::Boss);
    auto* ally = unit("Ally", "Enumy", {5, 0, 0}, OvrinChar::Type::Character);
    auto* hero = unit("Hero", "Enumy", {4, 0, 0});
    hero->getComponent<TestParticipant>()->kind = "BossChar";  // not an ordinary unit: skipped
    EXPECT_EQ(find(healer, "EnumyHeroHeal"), ally);
}

TEST_F(Targeting, AnEnemySearchTakesTheNearestAndATieKeepsTheEarlier) {
    auto* hero = unit("Hero", "My", {0, 0, 0});
    auto* first = unit("First", "Enumy", {0, 0, 3});
    unit("Tied", "Enumy", {3, 0, 0});
    unit("Far", "Enumy", {0, 0, -9});
    unit("Ally", "My", {0, 0, 1});
    // "First" and "Tied" are both 3 away and "First" was created earlier. The search repeats 50
    // times because own-side searches involve a random draw, and an enemy search must give the
    // same answer every time.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(find(hero, "Enumy"), first);
    // The store held "First" from the loop, so null here means that a search without a match
    // overwrites the old result.
    EXPECT_EQ(find(first, "Untagged"), nullptr);
}

TEST_F(Targeting, AnOwnSideSearchSometimesTakesAFartherOne) {
    auto* hero = unit("Hero", "My", {0, 0, 0});
    auto* near = unit("Near", "My", {0, 0, 1});
    auto* far = unit("Far", "My", {0, 0, 5});
    std::map<engine::GameObject*, int> found;
    for (int i = 0; i < 400; ++i) ++found[find(hero, "My")];
    // If the draw is uniform over 0 to 1, about a fifth of the 400 searches, some 80, exceed 0.8.
    // The bounds of 200 and 20 leave wide room for chance.
    EXPECT_GT(found[near], 200);
    // The searcher itself (first in the list) or the farther ally, by a draw above 0.8.
    EXPECT_GT(found[far] + found[hero], 20);
    EXPECT_EQ(found[nullptr], 0);
}

TEST_F(Targeting, AnEmptyTagDisablesTheSearch) {
    auto* hero = unit("Hero", "My", {0, 0, 0});
    // Filled beforehand so that a store left alone, which still gives the hero, can be told from
    // one overwritten with null.
    search->store->SetValue(hero);
    EXPECT_EQ(find(hero, ""), hero);  // nothing stored
    EXPECT_FALSE(search->enabled);
    auto lines = engine::log::captured();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Could not execute StateMachine.Action.FindClosestOvrin, because the tag parameter is empty. "
                      "Action disabled!") != std::string::npos;
    }));
}

TEST_F(Targeting, GraphFilesFindTheSearchUnderItsDottedName) {
    const StateMachine::NodeType* t = StateMachine::NodeRegistry::instance().find("StateMachine.Action.FindClosestOvrin");
    ASSERT_NE(t, nullptr);
    // Compared by address: the registry has to return the same descriptor that typeOf gives for
    // the class, not merely one with an equal name.
    EXPECT_EQ(t, &engine::typeOf<StateMachine::Action::FindClosestOvrin>());
    EXPECT_TRUE(t->isAction);
}

}  // namespace

}  // namespace tests
