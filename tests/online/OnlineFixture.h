#pragma once
// The demo root scene over the real content at the demo date (2026-05-01 10:00), with the table
// store read and a player named "Aria Vale" with a device record.
#include "engine/TestLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace tests {

struct OnlineDemo : ::testing::Test {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content",
                                                  .startDate = "2026-05-01T10:00:00"}};
    void SetUp() override;
    // A new object kept across the demo's scene changes.
    engine::GameObject* keep(const std::string& name);
    void TearDown() override;
};

}  // namespace tests
