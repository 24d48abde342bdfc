// The test binaries' main: registers the game's types, as the binary does, then runs the tests.
#include "Modules.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    app::registerModules();
    return RUN_ALL_TESTS();
}
