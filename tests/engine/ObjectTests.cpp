#include "engine/TestLoop.h"

#include <gtest/gtest.h>

TEST(Smoke, Creates) {
    engine::TestLoop loop;
    auto* g = loop.create("A");
    EXPECT_TRUE(g->activeInHierarchy());
}
