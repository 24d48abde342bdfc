// The smooth look-at: each frame it turns by min(1, speed × dt) of the angle that remains, on
// scaled time unless it ignores the time scale.
#include "engine/GameObject.h"
#include "engine/SmoothLookAt.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Turning {
    TestLoop loop;
    GameObject* eye = loop.world().createObject("Eye");
    GameObject* target = loop.world().createObject("Target");
    SmoothLookAt* look = eye->addComponent<SmoothLookAt>();

    Turning() {
        target->transform()->setPosition({10, 0, 0});  // 90 degrees to the right of +z
        look->setTarget(target);
    }
    float angleLeft() const {
        return Quat::angle(eye->transform()->rotation(), Quat::lookRotation(target->transform()->position()));
    }
};

TEST(SmoothLookAt, EachStepTurnsItsShareOfTheAngleLeft) {
    struct Case {
        double dt;
        float left;  // degrees left of 90 after one step
    };
    const std::vector<Case> cases = {{1.0 / 60, 81.0f}, {0.1, 36.0f}, {1.0 / 6, 0.0f}, {0.5, 0.0f}};
    for (const auto& c : cases) {
        Turning t;
        t.look->step(c.dt);
        EXPECT_NEAR(t.angleLeft(), c.left, 0.05f) << c.dt;
    }
    Turning none;
    none.look->setTarget(nullptr);
    none.look->step(0.5);
    EXPECT_NEAR(none.angleLeft(), 90.0f, 0.05f);
}

TEST(SmoothLookAt, TheFrameUsesScaledTimeUnlessTheTimeScaleIsIgnored) {
    for (bool unscaled : {false, true}) {
        Turning t;
        t.look->ignoreTimeScale = unscaled;
        t.loop.world().clock().setTimeScale(0);
        t.loop.step(3);
        // Three frames of 1/60 s unscaled: 90 × 0.9³ left; none at all on scaled time.
        EXPECT_NEAR(t.angleLeft(), unscaled ? 65.61f : 90.0f, 0.05f) << unscaled;
    }
}

}  // namespace
