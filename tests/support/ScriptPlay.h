#pragma once
// Plays an input script (`engine::input::InputScript`) in a `TestLoop` to its end, a step before
// each frame; fails when it cannot be read, a step fails or it has not ended after `maxFrames`.
#include "engine/TestLoop.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

inline ::testing::AssertionResult playScript(engine::TestLoop& loop, const std::string& text, int maxFrames = 60 * 30) {
    engine::input::InputScript script;
    if (!script.parse(text)) return ::testing::AssertionFailure() << "the script does not parse:\n" << text;
    for (int i = 0; i < maxFrames && !script.finished(); ++i) {
        script.beforeFrame(loop.world());
        loop.step();
    }
    if (script.failed()) return ::testing::AssertionFailure() << "a step failed:\n" << text;
    if (!script.finished()) return ::testing::AssertionFailure() << "not ended after " << maxFrames << " frames:\n" << text;
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
