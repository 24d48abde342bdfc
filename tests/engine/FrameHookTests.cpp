// The frame hooks reach every behaviour whose class overrides them, in scene order, however the
// override came to the class; behaviours that override none are left out.
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}

class Quiet : public Behaviour {
public:
    static void describe(TypeInfo<Quiet>& t) { t.base<Behaviour>(); }
};

class Updating : public Behaviour {
public:
    static void describe(TypeInfo<Updating>& t) { t.base<Behaviour>(); }
    void update() override { calls().push_back(name() + ":update"); }
};

// The override comes from its base.
class StillUpdating : public Updating {
public:
    static void describe(TypeInfo<StillUpdating>& t) { t.base<Updating>(); }
};

class Late : public Behaviour {
public:
    static void describe(TypeInfo<Late>& t) { t.base<Behaviour>(); }
    void lateUpdate() override { calls().push_back(name() + ":late"); }
};

class Fixed : public Behaviour {
public:
    static void describe(TypeInfo<Fixed>& t) { t.base<Behaviour>(); }
    void fixedUpdate() override { calls().push_back(name() + ":fixed"); }
};

// Overrides all three, out of reach of other classes.
class Hidden : public Behaviour {
public:
    static void describe(TypeInfo<Hidden>& t) { t.base<Behaviour>(); }

private:
    void update() override { calls().push_back(name() + ":update"); }
    void lateUpdate() override { calls().push_back(name() + ":late"); }
    void fixedUpdate() override { calls().push_back(name() + ":fixed"); }
};

// Switches another behaviour off from its update.
class Switcher : public Behaviour {
public:
    static void describe(TypeInfo<Switcher>& t) { t.base<Behaviour>(); }
    Behaviour* victim = nullptr;
    void update() override {
        calls().push_back("switch:update");
        victim->setEnabled(false);
    }
};

}  // namespace

ENGINE_COMPONENT_NAMED(Quiet, "hooks.Quiet")
ENGINE_COMPONENT_NAMED(Updating, "hooks.Updating")
ENGINE_COMPONENT_NAMED(StillUpdating, "hooks.StillUpdating")
ENGINE_COMPONENT_NAMED(Late, "hooks.Late")
ENGINE_COMPONENT_NAMED(Fixed, "hooks.Fixed")
ENGINE_COMPONENT_NAMED(Hidden, "hooks.Hidden")
ENGINE_COMPONENT_NAMED(Switcher, "hooks.Switcher")

TEST(FrameHooks, AClassCountsTheHooksItOrABaseOverrides) {
    struct Case {
        const char* name;
        const TypeDesc& type;
        uint8_t hooks;
    };
    const std::vector<Case> cases = {
        {"Quiet", typeOf<Quiet>(), 0},
        {"Updating", typeOf<Updating>(), kUpdateHook},
        {"StillUpdating", typeOf<StillUpdating>(), kUpdateHook},
        {"Late", typeOf<Late>(), kLateUpdateHook},
        {"Fixed", typeOf<Fixed>(), kFixedUpdateHook},
        {"Hidden", typeOf<Hidden>(), kEveryFrameHook},
    };
    for (const Case& c : cases) EXPECT_EQ(int(c.type.frameHooks), int(c.hooks)) << c.name;
}

TEST(FrameHooks, EachHookReachesItsBehavioursInSceneOrderAndNoOthers) {
    TestLoop loop;
    calls().clear();
    loop.create("h1")->addComponent<Hidden>();
    loop.create("q")->addComponent<Quiet>();
    loop.create("u")->addComponent<Updating>();
    auto* late = loop.create("l")->addComponent<Late>();
    loop.create("s")->addComponent<StillUpdating>();
    loop.create("f")->addComponent<Fixed>();
    loop.step();  // 1/60 s: no fixed step yet
    EXPECT_EQ(calls(), (std::vector<std::string>{"h1:update", "u:update", "s:update", "h1:late", "l:late"}));

    // Off and on again: back in its place in the order, in every list it belongs to.
    late->setEnabled(false);
    loop.step();
    late->setEnabled(true);
    calls().clear();
    loop.create("h2")->addComponent<Hidden>();
    loop.step();  // 3/60 s in all: the second fixed step, before the new one starts
    EXPECT_EQ(calls(), (std::vector<std::string>{"h1:fixed", "f:fixed", "h1:update", "u:update", "s:update",
                                                 "h2:update", "h1:late", "l:late", "h2:late"}));
    EXPECT_EQ(loop.world().liveBehaviourCount(), 7u);
}

TEST(FrameHooks, ABehaviourDisabledDuringAHookIsNotCalledLaterInThatFrame) {
    TestLoop loop;
    calls().clear();
    auto* sw = loop.create("switch")->addComponent<Switcher>();
    sw->victim = loop.create("h")->addComponent<Hidden>();
    loop.step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"switch:update"}));
}
