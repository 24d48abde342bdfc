#pragma once
// The buff tests' world: a table store with a small "buffextrardinary" and English texts for the
// in-code localisation, the buff manager at its place under "GameScene", the shared pool with a
// "DamageLabel" that records the floating texts, and participants of the tests' own with a
// "Buff" child holding the effect objects.
#include "TestParticipant.h"
#include "engine/TestLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace battle {
class BuffManager;
}

namespace tests {

class BuffFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A started participant with attack 100 and 1000 HP, a gauge at (0, 2, 0) above it and
    // the given effect objects under "Buff".
    TestParticipant* participant(const std::string& name, const std::vector<std::string>& effectObjects = {});
    // The active effect objects under a participant's "Buff", in child order.
    static std::vector<std::string> shownObjects(const TestParticipant& p);
    std::vector<std::string> shownTexts() const;

    engine::TestLoop loop;
    battle::BuffManager* manager = nullptr;
};

}  // namespace tests
