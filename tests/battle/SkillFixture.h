#pragma once
// The skill tests' world: a table store with a few "activeskill", "passiveskill" and
// "buffextrardinary" rows and the English rally text, the buff manager under "GameScene", the
// shared pool with a "DamageLabel" recording floating texts and the "Damage01" hit effect, and
// battle units made by hand: heroes with a game model, others with a library model, all with one
// small graph.
#include "engine/Math.h"
#include "engine/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace battle {
class CharBattle;
}
namespace StateMachine {
class StateMachine;
}

namespace tests {

class SkillFixture : public ::testing::Test {
protected:
    enum class Kind { Hero, Monster };

    void SetUp() override;
    void TearDown() override;

    // A started unit with 1000 HP, attack 100, no defence, no dodge and no critical chance.
    battle::CharBattle* unit(const std::string& name, const std::string& tag, engine::Vec3 at = {},
                             Kind kind = Kind::Monster, const std::string& group = "");
    // A hero of the player's first hero record, whose skill slot 0 holds `skillKey`.
    battle::CharBattle* hero(const std::string& name, int skillKey, engine::Vec3 at = {});
    engine::Value param(battle::CharBattle* u, const std::string& name) const;
    static int lost(const battle::CharBattle* u);
    // The names of the latest buff's receivers, in order.
    static std::vector<std::string> lastBuffTargets();
    static size_t buffCount();

    engine::TestLoop loop;
    std::shared_ptr<StateMachine::StateMachine> graph;
};

}  // namespace tests
