// The test binaries' main: registers the modules the binary's tests use, then runs the tests.
#include "support/TestModules.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    tests::registerModules();
    return RUN_ALL_TESTS();
}
