// A handler in a file names a method on its target; a method the target does not declare is a
// content error when the file loads, not a silent miss when the button is tapped.
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/ui/Button.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Pairs the JSON text of one handler with the load error it must cause. The error is stored
// without the "S.json: " prefix, which the test adds before it searches the log.
struct BindingCase {
    const char* handler;
    const char* error;  // nullptr: the handler binds cleanly
};

// With a "component" key the method is looked up on that component and the message names it;
// without the key the message names just the target object. A missing component, an unknown key, a
// value of the wrong kind and an unresolved path each have their own message.
const BindingCase kCases[] = {
    {R"({"target": "/Target", "method": "OnClick"})", nullptr},
    {R"({"target": "/Target", "method": "OnPress", "component": "ui.Button"})", nullptr},
    {R"({"target": "/Target", "method": "OnClik"})", "Start field onClick: handler target 'Target' declares no method 'OnClik'"},
    {R"({"target": "/Target", "method": "OnClik", "component": "ui.Button"})",
     "Start field onClick: component ui.Button on 'Target' declares no method 'OnClik'"},
    {R"({"target": "/Target", "method": "OnClick", "component": "ui.Label"})",
     "Start field onClick: handler target 'Target' has no component ui.Label"},
    {R"({"target": "/Target", "metod": "OnClick"})", "Start field onClick: unknown key 'metod'"},
    {R"({"target": "/Target", "method": 5})", "Start field onClick: field 'method': a value of the wrong kind"},
    {R"({"target": "/Nowhere", "method": "OnClick"})", "reference '/Nowhere' resolves to nothing (Start field onClick field target)"},
};

}  // namespace

TEST(HandlerBinding, MethodsTheTargetDoesNotDeclareAreContentErrorsAtLoad) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.handler);
        // A fresh loop for each case lets the error count be compared with exactly 0 or 1.
        TestLoop loop;
        loop.writeContent("scenes/S.json", std::string(R"({"objects": [
            {"name": "Target", "components": [{"type": "ui.Button"}]},
            {"name": "Start", "components": [{"type": "ui.Button", "fields": {"onClick": [)") +
                                               c.handler + "]}}]}]}");
        // Clearing the captured log keeps a message from an earlier case from satisfying this one.
        log::clearCaptured();
        ASSERT_TRUE(loop.world().loadSceneNow("S"));
        if (!c.error) {
            EXPECT_EQ(loop.world().contentErrors(), 0);
            continue;
        }
        EXPECT_EQ(loop.world().contentErrors(), 1);
        EXPECT_TRUE(log::capturedContains(std::string("S.json: ") + c.error));
        // A bad handler does not stop the load: the scene still loads and "Start" keeps its
        // button.
        EXPECT_NE(GameObject::find("Start")->getComponent<ui::Button>(), nullptr);
    }
}
