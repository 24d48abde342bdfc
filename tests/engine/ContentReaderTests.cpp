// Malformed content of every kind the engine reads: each fault is a content error that names the
// file, the object path and the field, and the rest of the file loads.
#include "support/JsonPointers.h"
#include "TestComponents.h"
#include "engine/ContentReader.h"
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
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Atlas.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace engine;
using namespace testing_engine;
namespace fs = std::filesystem;

namespace {

// Builds balanced brackets, so nested(3) is "[[[]]]". The text is well formed at any depth, which
// leaves the depth itself as the only reason a reader can have to refuse it.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class ContentReaderTest : public ::testing::Test {
protected:
    // The files are written before restart() so that the restarted loop finds the build list and
    // both prefabs. The build list names First, but scenes/First.json is not written here: a test
    // that loads it writes its own first.
    void SetUp() override {
        clearJournal();
        log::clearCaptured();
        loop.writeContent("scenes/build.json", R"(["First"])");
        // Base is the template the override tests build on. Its FieldHolder starts with count 1
        // and its child is named Kid, so an override can be told apart from the template's own
        // values and can address the child by name.
        loop.writeContent("Resources/T/Base.prefab",
                          R"({"name": "Base", "components": [{"type": "FieldHolder", "fields": {"count": 1}}],
                              "children": [{"name": "Kid"}]})");
        // Self has itself as its child, so its expansion has no natural end and stops only at the
        // loader's template limit.
        loop.writeContent("Resources/T/Self.prefab", R"({"name": "Self", "children": [{"template": "T/Self"}]})");
        loop.restart();
    }
    TestLoop loop;
};

// One bad node, then a good one: the bad field is reported with file, path and field, and both
// objects load.
struct NodeCase {
    // JSON text of one object, spliced in as the first element of the scene's "objects" list. It
    // has to be valid JSON, since a syntax fault would refuse the whole scene instead of the one
    // node.
    const char* node;
    // A part of the expected log line, not the whole of it. That is why many rows leave out the
    // file name and some leave out the object path too.
    const char* message;
    // The name to look up after the load. A node whose own name is unreadable still becomes an
    // object, under the name "GameObject".
    const char* objectThatLoads;
};

// The numeric rows each miss their type in a different way: 3e9 is above the int maximum of
// 2147483647, 1.5 is not whole, and 1e300 is above the float maximum of about 3.4e38. A fault
// inside a child is reported under the child's path, as in "A/Kid".
const NodeCase kNodeCases[] = {
    {R"({"name": 5})", "First.json: GameObject: field 'name': a value of the wrong kind", "GameObject"},
    {R"({"name": "A", "components": [{"type": 3}]})", "First.json: A: field 'type': a value of the wrong kind", "A"},
    {R"({"name": "A", "position": [0, "x", 0]})", "First.json: A: field 'position': a value of the wrong kind", "A"},
    {R"({"name": "A", "positon": [1, 2, 3]})", "First.json: A: unknown key 'positon'", "A"},
    {R"({"name": "A", "scale": [1, 2]})", "A: field 'scale': a value of the wrong kind", "A"},
    {R"({"name": "A", "rotation": [0, 0, 0, "w"]})", "A: field 'rotation': a value of the wrong kind", "A"},
    {R"({"name": "A", "active": "yes"})", "A: field 'active': a value of the wrong kind", "A"},
    {R"({"name": "A", "tag": 4})", "A: field 'tag': a value of the wrong kind", "A"},
    {R"({"name": "A", "layer": 40})", "A: field 'layer': not a layer number", "A"},
    {R"({"name": "A", "layer": "NoSuchLayer"})", "A: field 'layer': not a layer number", "A"},
    {R"({"name": "A", "components": 5})", "A: field 'components': must be a list", "A"},
    {R"({"name": "A", "children": {"name": "B"}})", "A: field 'children': must be a list", "A"},
    {R"({"name": "A", "components": ["FieldHolder"]})", "A: must be an object, not a text", "A"},
    {R"({"name": "A", "components": [{"fields": {}}]})", "A: field 'type': a component needs a type", "A"},
    {R"({"name": "A", "components": [{"type": "FieldHolder", "fields": [1]}]})", "A: field 'fields': must be an object",
     "A"},
    {R"({"name": "A", "components": [{"type": "FieldHolder", "enabeld": false}]})", "A: unknown key 'enabeld'", "A"},
    {R"({"name": "A", "components": [{"type": "FieldHolder", "fields": {"count": 3e9}}]})",
     "A: field 'count' of 'FieldHolder' has a value of the wrong kind or out of range", "A"},
    {R"({"name": "A", "components": [{"type": "FieldHolder", "fields": {"count": 1.5}}]})",
     "A: field 'count' of 'FieldHolder' has a value of the wrong kind or out of range", "A"},
    {R"({"name": "A", "components": [{"type": "FieldHolder", "fields": {"speed": 1e300}}]})",
     "A: field 'speed' of 'FieldHolder' has a value of the wrong kind or out of range", "A"},
    {R"({"name": "A", "template": 7})", "A: field 'template': a template name must be a text", "A"},
    // Overrides of the wrong kind on a template: merged without a throw, then reported.
    {R"({"name": "A", "template": "T/Base", "components": [{"type": 3}], "children": [{"name": 5}]})",
     "A: field 'type': a value of the wrong kind", "A"},
    {R"({"name": "A", "template": "T/Base", "children": [{"name": "Kid", "position": "up"}]})",
     "A/Kid: field 'position': a value of the wrong kind", "A"},
    {R"({"name": "A", "template": "T/Self"})", "templates nest too deep", "A"},
};

}  // namespace

TEST_F(ContentReaderTest, MalformedNodesAreReportedAndTheRestLoads) {
    for (const auto& c : kNodeCases) {
        SCOPED_TRACE(c.node);
        // Several rows expect the same words, for example "A: field 'type': a value of the wrong
        // kind". Without this clear, a message left by an earlier row could satisfy a later one.
        log::clearCaptured();
        // The world's error count runs on across the rows, so each row compares with its own
        // starting value. The check is "greater" and not "one more" because a node may hold two
        // faults, such as the override with both a bad type and a bad child name.
        int before = loop.world().contentErrors();
        loop.writeContent("scenes/First.json",
                          std::string(R"({"objects": [)") + c.node + R"(, {"name": "After", "position": [1, 2, 3]}]})");
        // A scene with a bad node still counts as loaded. The assert ends the test on a failed
        // load, because the objects of the previous row would otherwise still be there to be found
        // by the lookups below.
        ASSERT_TRUE(loop.world().loadSceneNow("First"));
        EXPECT_GT(loop.world().contentErrors(), before);
        EXPECT_TRUE(log::capturedContains(c.message));
        EXPECT_NE(GameObject::find(c.objectThatLoads), nullptr);
        // After stands behind the bad node in the list. Checking its position as well as its
        // existence shows that its fields were read too, not just that an object was made.
        GameObject* after = GameObject::find("After");
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->transform()->localPosition(), (Vec3{1, 2, 3}));
    }
}

TEST_F(ContentReaderTest, OutOfRangeFieldKeepsItsDefault) {
    loop.writeContent("scenes/First.json", R"({"objects": [{"name": "A", "components": [
        {"type": "FieldHolder", "fields": {"count": 3e9, "numbers": [1, -3e9], "speed": 2}}]}]})");
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    auto* h = GameObject::find("A")->getComponent<FieldHolder>();
    ASSERT_NE(h, nullptr);
    // 3e9 is refused and count stays 0, while speed from the same "fields" object is still
    // applied: one bad field does not discard its neighbours.
    EXPECT_EQ(h->count, 0);
    EXPECT_FLOAT_EQ(h->speed, 2.0f);
    // One error is for count and one for numbers, whose second element -3e9 lies below the int
    // minimum of -2147483648. Speed adds none.
    EXPECT_EQ(loop.world().contentErrors(), 2);
}

namespace {

// The values are only 0 and 1, yet the table below expects 3 to be accepted and 256 to be refused.
// The codec is held to the range of the underlying uint8_t, not to the listed enumerators.
enum class Small : uint8_t { A, B };

// Runs one JSON text through the codec for T and returns its verdict, with the value left in out.
// The parse happens outside the codec, so the text must be valid JSON for the result to say
// anything about the codec.
template <class T>
bool reads(const char* text, T& out) {
    LoadContext ctx;
    ctx.checkResources = false;
    return FieldCodec<T>::read(Json::parse(text), out, ctx);
}

struct NumberCase {
    const char* text;
    // One flag per target type, telling whether that type's codec must accept the text.
    bool asInt, asUint8, asUnsigned, asFloat, asInt64, asSmall;
};

}  // namespace

TEST(FieldCodecs, NumbersOutsideTheirTypeAreRefused) {
    // The rows sit on or near the edges of the types. 3e2 is 300, whole and so good for an int,
    // but above the uint8 maximum of 255. 3e9 passes the int maximum but not the unsigned one of
    // 4294967295. 9.3e18 is just above the int64 maximum of about 9.22e18. The twenty-digit row is
    // 2^64 - 1, which an unchecked cast to int64 would turn into -1.
    const NumberCase cases[] = {
        // text             int    uint8  unsigned float  int64  enum:uint8
        {"3", true, true, true, true, true, true},
        {"3.0", true, true, true, true, true, false},  // enums take integers only
        {"3e2", true, false, true, true, true, false},
        {"3.5", false, false, false, true, false, false},
        {"3e9", false, false, true, true, true, false},
        {"2147483647", true, false, true, true, true, false},
        {"-2147483649", false, false, false, true, true, false},
        {"-1", true, false, false, true, true, false},
        {"256", true, false, true, true, true, false},
        {"1e39", false, false, false, false, false, false},
        {"9.3e18", false, false, false, true, false, false},
        {"18446744073709551615", false, false, false, true, false, false},
        {"\"3\"", false, false, false, false, false, false},
        {"true", false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int i = 0;
        uint8_t u8 = 0;
        unsigned u = 0;
        float f = 0;
        int64_t i64 = 0;
        Small e = Small::A;
        EXPECT_EQ(reads(c.text, i), c.asInt);
        EXPECT_EQ(reads(c.text, u8), c.asUint8);
        EXPECT_EQ(reads(c.text, u), c.asUnsigned);
        EXPECT_EQ(reads(c.text, f), c.asFloat);
        EXPECT_EQ(reads(c.text, i64), c.asInt64);
        EXPECT_EQ(reads(c.text, e), c.asSmall);
    }
    int i = 0;
    ASSERT_TRUE(reads("-2147483648", i));
    // The int minimum is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    EXPECT_EQ(i, -2147483647 - 1);
    Vec3 v;
    // The range check applies to each component: 1e39 does not fit a float, and one such entry is
    // enough to refuse the whole vector. The colour below follows the same rule.
    EXPECT_FALSE(reads("[1, 1e39, 0]", v));
    Color col;
    EXPECT_FALSE(reads("[1, 1e39, 0]", col));
}

TEST_F(ContentReaderTest, ASceneThatCannotBeBuiltLeavesTheCurrentOneRunning) {
    loop.writeContent("scenes/First.json", R"({"objects": [{"name": "Stay", "components": [{"type": "Recorder"}]}]})");
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    // One frame is run so that what the Recorder writes to the journal while starting up is there
    // before the loop below clears it. Later entries can then only come from the failed load.
    loop.step();
    // In order: a list of the wrong kind, a misspelt key that leaves the scene without "objects",
    // a root that is not an object, and text that breaks off. The closing nullptr is both the end
    // mark and the place of the deep text, which is built at run time.
    const char* broken[] = {R"({"objects": 5})", R"({"objekts": []})", "[1, 2]", R"({"objects": [)",
                            nullptr};
    std::string deep = R"({"objects": [{"name": "D", "children": )" + nested(100000) + "}]}";
    // There is no loop condition on purpose. The nullptr entry must still run once, with the deep
    // text, and the break at the bottom then ends the loop before b moves past the array.
    for (const char** b = broken; ; ++b) {
        const std::string text = *b ? *b : deep;
        // The deep text is over 200,000 characters long, so the trace shows only its beginning.
        SCOPED_TRACE(text.substr(0, 40));
        clearJournal();
        loop.writeContent("scenes/Bad.json", text);
        EXPECT_FALSE(loop.world().loadSceneNow("Bad"));
        EXPECT_NE(GameObject::find("Stay"), nullptr);
        EXPECT_EQ(loop.world().activeScene()->name(), "First");
        EXPECT_TRUE(journal().empty()) << joined(journal());  // no disable or destroy reached it
        if (!*b) break;
    }
    EXPECT_TRUE(log::capturedContains("nested deeper than 256 levels"));
    // Switching at the end of a frame and asynchronously: the same.
    loop.writeContent("scenes/Bad.json", R"({"objects": 5})");
    // Both kinds of request are pending for the same broken scene when the frames run. loadScene
    // gives no result to check here, so its failure shows only in Stay being alive afterwards.
    loop.world().loadScene("Bad");
    auto op = loop.world().loadSceneAsync("Bad");
    // A failed load must also become done, or this wait would not end through its condition. Done
    // alone therefore says nothing about success, and failed() is checked separately.
    loop.stepUntil([&] { return op->isDone(); });
    EXPECT_TRUE(op->failed());
    EXPECT_NE(GameObject::find("Stay"), nullptr);
}

TEST_F(ContentReaderTest, TheBuildListAndTheProjectFileReportWrongKinds) {
    loop.writeContent("scenes/build.json", R"(["First", 7])");
    loop.writeContent("project.json", R"({"tags": ["Hero", 5], "layers": {"8": "Water2", "x": "Bad"}, "tagz": []})");
    // Both files are read at start-up, so the restart has to come after they are written.
    loop.restart();
    // The bad entry is dropped and the good one kept. The message counts entries from 0, so the 7
    // is "scene 1".
    EXPECT_EQ(loop.world().buildScenes(), (std::vector<std::string>{"First"}));
    EXPECT_TRUE(log::capturedContains("scene 1 of the build list is not a name"));
    EXPECT_TRUE(log::capturedContains("project.json: field 'tags': a value of the wrong kind"));
    EXPECT_TRUE(log::capturedContains("field 'layers': 'x' must be a layer number"));
    EXPECT_TRUE(log::capturedContains("project.json: unknown key 'tagz'"));
    EXPECT_EQ(loop.world().tags().nameToLayer("Water2"), 8);
    // One error for each fault: the 7 in the build list, the 5 among the tags, the layer key "x"
    // and the unknown key "tagz". Layer 8 was read although it shares its object with "x".
    EXPECT_EQ(loop.world().contentErrors(), 4);
}

namespace {

struct SettingsCase {
    // The full contents of the settings file. The last case points into the string deep, which
    // therefore has to outlive the table.
    const char* text;
    const char* why;
};

}  // namespace

TEST(ContentReaderSettings, MalformedSettingsAreKeptAsideAndReadAsEmpty) {
    const std::string deep = "{\"a\": " + nested(100000) + "}";
    // 1e388 differs from the other number cases: it is beyond the double maximum of about 1.8e308,
    // so the parser itself fails. 3e9 and 1e39 parse well and are refused only for the type they
    // are meant for.
    const SettingsCase cases[] = {
        {R"({"v": {"i": 3e9}})", "int out of range"},
        {R"({"v": {"i": "three"}})", "wrong kind"},
        {R"({"v": {"f": 1e39}})", "float out of range"},
        {R"({"v": {"s": 5}})", "wrong kind"},
        {R"({"v": {"i": 1, "s": "x"}})", "two kinds"},
        {R"({"v": {"i": 1e388}})", "number the parser cannot hold"},
        {deep.c_str(), "deep nesting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new loop for each case, since the check below expects the file set aside to carry the
        // number 1 every time.
        TestLoop loop;
        fs::path file = loop.storageDir() / "prefs.json";
        files::writeAtomic(file, c.text);
        log::clearCaptured();
        Settings s;
        s.open(file);
        // The key is in the text of all cases but the deep one, so its absence shows that nothing
        // of a faulty file is taken over.
        EXPECT_FALSE(s.hasKey("v"));
        EXPECT_TRUE(log::capturedContains("is corrupt"));
        fs::path aside = file;
        // Operator += appends to the file name without a separator and gives
        // "prefs.json.corrupt-1"; operator / would have looked for a file inside prefs.json.
        aside += ".corrupt-1";
        ASSERT_TRUE(fs::exists(aside));
        // The copy set aside must equal the original text exactly, so that a player's settings can
        // still be recovered by hand. The assert above guards the dereference of the read result.
        EXPECT_EQ(*files::read(aside), c.text);
    }
}

// The facilities' own files: each malformed case is a content error naming the file and the
// field, and whatever is good in the file still loads.
TEST_F(ContentReaderTest, FacilityFilesReportWrongKindsAndKeepTheGoodParts) {
    auto errors = [&] { return loop.world().contentErrors(); };

    loop.writeContent("Resources/Anim/list.json", R"({"clips": [{"name": "ok", "length": 1},
        {"name": 4}, {"name": "bad", "length": "long"}, {"name": "ev", "events": [{"function": "f", "int": 3e9}]},
        {"name": "typo", "lenght": 2}]})");
    auto* g = loop.create("X");
    // The component is added while the object is inactive, so that the path of its clip list is
    // set before activation makes it load the list.
    g->setActive(false);
    auto* a = g->addComponent<Animation>();
    a->clipList.path = "Anim/list";
    g->setActive(true);
    // Clips 1, 2 and 3 are left out whole: a bad name, a bad length, or a single bad event costs
    // the entire clip. An unknown key is reported but does not.
    EXPECT_EQ(a->clipCount(), 2);  // "ok" and "typo" (its unknown key is reported)
    EXPECT_TRUE(log::capturedContains("clip list 'Anim/list': clip 1: field 'name': a value of the wrong kind"));
    EXPECT_TRUE(log::capturedContains("clip 2: field 'length': a value of the wrong kind"));
    EXPECT_TRUE(log::capturedContains("clip 3 event 0: field 'int': a value of the wrong kind or out of range"));
    EXPECT_TRUE(log::capturedContains("clip 4: unknown key 'lenght'"));

    int before = errors();
    loop.writeContent("Resources/Anim/ctl.json", R"({"parameters": [{"name": "Speed", "type": "float", "default": "x"}],
        "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Run", "lop": true}, {"name": "Odd", "length": "long"}],
                    "transitions": [{"from": "Idle", "to": "Fly"}, {"to": "Run", "conditions": [{"parameter": "Speed", "mode": "above"}]}]}],
        "layerz": []})");
    // A controller is refused as a whole on a fault, unlike the clip list. The reader still goes
    // through the entire file, which is why all six messages below come from one load.
    EXPECT_EQ(AnimationSystem::of(loop.world()).controller("Anim/ctl"), nullptr);
    for (const char* msg : {"animator controller 'Anim/ctl': parameter 0: field 'default': a value of the wrong kind",
                            "layer 0 'Base' state 2: field 'length': a value of the wrong kind",
                            "layer 0 'Base' state 1: unknown key 'lop'",
                            "layer 0 'Base' transition 0: transition Idle -> Fly names an unknown state",
                            "layer 0 'Base' transition 1 condition 0: field 'mode': unknown mode 'above'",
                            "animator controller 'Anim/ctl': unknown key 'layerz'"})
        EXPECT_TRUE(log::capturedContains(msg)) << msg;
    // An exact count also shows that no fault is reported twice and that none sets off a follow-on
    // error, such as one for a state that was itself faulty.
    EXPECT_EQ(errors() - before, 6);

    before = errors();
    loop.writeContent("Resources/UI/A.atlas", R"({"texture": "T", "sprites": [{"name": "ok", "x": 1},
        {"name": "big", "x": 3e9}, {"x": 1}, {"name": "pad", "padding": [1, 2]}, {"name": "t", "widht": 4}]})");
    auto atlas = ui::Atlas::load(loop.world(), "UI/A");
    ASSERT_NE(atlas, nullptr);
    // Of five sprites only the nameless one is dropped. The others stay with their bad field left
    // out, so "big" keeps x at 0.
    EXPECT_EQ(atlas->sprites().size(), 4u);
    EXPECT_EQ(atlas->sprite("big")->x, 0);
    EXPECT_TRUE(log::capturedContains("atlas UI/A: sprite 1: field 'x': a value of the wrong kind or out of range"));
    EXPECT_TRUE(log::capturedContains("atlas UI/A: sprite 2: field 'name': a sprite without a name"));
    EXPECT_TRUE(log::capturedContains("sprite 3: field 'padding'"));
    EXPECT_TRUE(log::capturedContains("sprite 4: unknown key 'widht'"));
    EXPECT_EQ(errors() - before, 4);

    before = errors();
    loop.writeContent("Resources/M/Bad.mat", R"({"shader": 5, "renderQueue": 3e9, "floats": {"_Cut": "x"},
        "textures": {"_MainTex": {"texture": "T", "scale": [1, "y"]}}, "colours": {}})");
    // Like the controller, a material with faults is not handed out at all, yet each of its five
    // faults is reported, including those in nested objects.
    EXPECT_EQ(RenderWorld::of(loop.world()).material("M/Bad"), nullptr);
    EXPECT_TRUE(log::capturedContains("Bad.mat: field 'shader': a value of the wrong kind"));
    EXPECT_TRUE(log::capturedContains("Bad.mat: field 'renderQueue': a value of the wrong kind or out of range"));
    EXPECT_TRUE(log::capturedContains("Bad.mat: floats: field '_Cut'"));
    EXPECT_TRUE(log::capturedContains("Bad.mat: textures/_MainTex: field 'scale'"));
    EXPECT_TRUE(log::capturedContains("Bad.mat: unknown key 'colours'"));
    EXPECT_EQ(errors() - before, 5);

    before = errors();
    loop.writeContent("audio.json", R"({"clips": {"Sound/a": 1.5, "Sound/b": "long", "Sound/c": -1}, "clip": 1})");
    EXPECT_NE(AudioClip::load("Sound/a"), nullptr);
    EXPECT_EQ(AudioClip::load("Sound/b"), nullptr);
    EXPECT_TRUE(log::capturedContains("audio.json: clips: field 'Sound/b': a value of the wrong kind"));
    // -1 is a number and so of the right kind; it is refused for its value. Clip a is not affected
    // by its two bad neighbours.
    EXPECT_TRUE(log::capturedContains("audio.json: clips: field 'Sound/c': a clip length is not negative"));
    EXPECT_TRUE(log::capturedContains("audio.json: unknown key 'clip'"));
    EXPECT_EQ(errors() - before, 3);

    before = errors();
    loop.writeContent("Resources/Video/intro.json", R"({"length": "long"})");
    // 300 levels is only a little over the limit of 256, and the JSON is otherwise well formed, so
    // the message must come from the depth check.
    loop.writeContent("Resources/Video/deep.json", "{\"length\": " + nested(300) + "}");
    platform::Platform::current().playVideo(loop.world(), "intro", false);
    platform::Platform::current().playVideo(loop.world(), "deep", false);
    EXPECT_TRUE(log::capturedContains("video description Video/intro: field 'length': a value of the wrong kind"));
    EXPECT_TRUE(log::capturedContains("video description Video/deep: not valid JSON: nested deeper"));
    EXPECT_EQ(errors() - before, 2);
}

TEST_F(ContentReaderTest, DeepTemplatesAndDeepFilesAreRefusedWithoutCrashing) {
    loop.writeContent("Resources/T/Deep.prefab", "{\"name\": \"Deep\", \"children\": " + nested(100000) + "}");
    EXPECT_EQ(loop.world().instantiate("T/Deep"), nullptr);
    EXPECT_TRUE(log::capturedContains("Deep.prefab: not valid JSON: nested deeper than 256 levels"));
    // A template that holds itself stops at the template limit; the rest of the copy is there.
    GameObject* self = loop.world().instantiate("T/Self");
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(log::capturedContains("templates nest too deep"));
    // Each template within the file limit, but chained into a tree deeper than the builders go.
    std::string chain = R"({"name": "C", "children": [{"template": "T/Chain"}]})";
    // Each pass wraps the text in one more object and one more list, giving 101 objects on about
    // 203 JSON levels, still under the file limit of 256. The innermost object then brings in the
    // same template again, so the third copy already takes the tree past 256 objects deep.
    for (int i = 0; i < 100; ++i) chain = R"({"name": "L", "children": [)" + chain + "]}";
    loop.writeContent("Resources/T/Chain.prefab", chain);
    log::clearCaptured();
    GameObject* deep = loop.world().instantiate("T/Chain");
    ASSERT_NE(deep, nullptr);
    EXPECT_TRUE(log::capturedContains("objects nest deeper than 256 levels; the rest is cut"));
    int levels = 0;
    // Follows the first child down and counts the steps, so the root is level 0 and the path holds
    // 257 objects when levels is 256.
    for (Transform* t = deep->transform(); t->childCount() > 0; t = t->child(0)) ++levels;
    EXPECT_EQ(levels, 256);
    // A template that holds itself twice would double at each of its 16 levels: the expansion
    // stops at the file's instance budget.
    loop.writeContent("Resources/T/Twice.prefab",
                      R"({"name": "W", "children": [{"template": "T/Twice"}, {"template": "T/Twice"}]})");
    log::clearCaptured();
    GameObject* twice = loop.world().instantiate("T/Twice");
    ASSERT_NE(twice, nullptr);
    EXPECT_TRUE(log::capturedContains("more than 4096 template instances; the rest are left out"));
    int objects = 0;
    // Walks the tree with its own stack instead of recursion and counts each object once, the root
    // included.
    std::vector<Transform*> open{twice->transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        ++objects;
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->child(i));
    }
    // Doubling through 16 levels would give about 65,000 objects. The upper bound of 12288 shows
    // that the growth was stopped, and the lower one that the budget was used up rather than the
    // expansion given up early. Both are loose, so they do not fix the exact number.
    EXPECT_LT(objects, 3 * 4096);
    EXPECT_GT(objects, 4096);
}

TEST(FieldCodecs, ColoursTakeHexDigitsOnly) {
    LoadContext ctx;
    Color c;
    EXPECT_TRUE(FieldCodec<Color>::read(Json("#FF000080"), c, ctx));
    // With eight digits the last two are the alpha: 80 in hex is 128, so 128 / 255.
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
    // The two texts with a sign have the right length, and a general number parser such as strtol
    // would take the sign as part of a number. The others hold a digit that is not hex, lack the
    // '#', or are too short.
    for (const char* bad : {"#-1FFFF", "#FF00G0", "#+FFFFF", "FF0000", "#FFF"})
        EXPECT_FALSE(FieldCodec<Color>::read(Json(bad), c, ctx)) << bad;
}

// Every value of a full scene, replaced in turn by a value of every other kind: the loader never
// throws, and the objects around the fault still load.
TEST_F(ContentReaderTest, EveryValueOfTheWrongKindIsSurvived) {
    const Json scene = Json::parse(R"({"objects": [
        {"name": "P", "template": "T/Base", "tag": "Player", "layer": "UI", "active": true,
         "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [1, 1, 1],
         "components": [{"type": "FieldHolder", "enabled": true, "fields": {
             "count": 3, "speed": 1.5, "flag": true, "label": "x", "v2": [1, 2], "v3": [1, 2, 3],
             "color": "#FF0000", "numbers": [4, 5], "names": ["a"], "target": "Kid", "recorder": null,
             "targets": ["/P"]}},
             {"type": "ui.Button", "fields": {"onClick": [{"target": "/P", "method": "OnClick", "component": "ui.Button"}]}}],
         "children": [{"name": "Kid", "rotation": [0, 0, 0, 1]}, {"name": "New"}]},
        {"name": "After"}]})");
    std::vector<std::string> pointers;
    testsupport::jsonPointers(scene, "", pointers);
    // Some replacements happen to be valid where they land, such as 5 for count. The test
    // therefore asks only that nothing is thrown and that After survives, not that an error is
    // counted.
    const Json kinds[] = {Json(5), Json("x"), Json(nullptr), Json(true), Json::array(), Json::object(),
                          Json::parse(R"([0, "x", 0])"), Json(3e9), Json(-1), Json::parse(R"({"name": 5})")};
    int loads = 0;
    for (auto& p : pointers)
        for (auto& k : kinds) {
            // A fresh copy for each replacement keeps it to one fault at a time.
            Json doc = scene;
            doc[Json::json_pointer(p)] = k;
            SCOPED_TRACE(p + " = " + k.dump());
            bool built = false;
            EXPECT_NO_THROW(built = loop.world().loadSceneFromJson("First", doc));
            // Some replacements leave nothing to build, such as 5 for "/objects". Refusing the
            // scene is then a correct outcome, and After is not looked for.
            if (!built) continue;
            ++loads;
            // After cannot be expected when the whole list was replaced or when the change is in
            // After itself, which is "/objects/1" and all below it. The rfind from position 0 is a
            // prefix test.
            if (p != "/objects" && p.rfind("/objects/1", 0) != 0) {
                EXPECT_NE(GameObject::find("After"), nullptr);
            }
        }
    // Keeps the test from passing empty: a loader that refused every document would skip all the
    // checks above through the continue.
    EXPECT_GT(loads, 300);
    log::clearCaptured();
}

// Overrides that add several components to a template's: each new one is added once, a second
// override of the template's type is added rather than merged twice.
TEST_F(ContentReaderTest, OverridesAddingSeveralComponentsToATemplateAllLoad) {
    loop.writeContent("Resources/T/Bare.prefab", R"({"name": "Bare"})");
    loop.writeContent("scenes/First.json", R"({"objects": [
        {"name": "P", "template": "T/Base", "components": [
            {"type": "Recorder"}, {"type": "ui.Button"}, {"type": "FieldHolder", "fields": {"count": 5}},
            {"type": "FieldHolder", "fields": {"count": 7}}]},
        {"name": "Q", "template": "T/Bare", "components": [{"type": "Recorder"}, {"type": "FieldHolder"}]}]})");
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    std::vector<std::string> types;
    std::vector<int> counts;
    // The order is checked as well as the set. The template's FieldHolder keeps its place and goes
    // from count 1 to 5 through the first override; the second finds no unused one to merge with
    // and is appended with 7. A component added twice would show up as an extra name.
    for (auto& c : GameObject::find("P")->components()) {
        types.push_back(c->type().name);
        if (auto* h = dynamic_cast<FieldHolder*>(c.get())) counts.push_back(h->count);
    }
    EXPECT_EQ(types, (std::vector<std::string>{"Transform", "FieldHolder", "Recorder", "ui.Button", "FieldHolder"}));
    EXPECT_EQ(counts, (std::vector<int>{5, 7}));
    // Bare has no components of its own, so here both overrides are additions and there is nothing
    // to merge.
    auto* q = GameObject::find("Q");
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q->getComponent<Recorder>(), nullptr);
    EXPECT_NE(q->getComponent<FieldHolder>(), nullptr);
}

// The same for the facilities' own files, read as each facility reads them.
TEST_F(ContentReaderTest, EachFacilitySurvivesEveryValueOfTheWrongKind) {
    struct Facility {
        const char* name;
        const char* file;
        // Runs the facility's reader on a document. Results are dropped, because only a throw or
        // the errors counted in the context matter.
        std::function<void(const Json&, LoadContext&)> read;
    };
    const Facility facilities[] = {
        {"clip list",
         R"({"clips": [{"name": "a", "length": 1, "wrapMode": "loop", "events": [{"time": 0.5, "function": "f", "int": 3},
                       {"time": 0.1, "function": "g", "object": "Hand"}]}]})",
         [](const Json& j, LoadContext& ctx) { readClipList(j, ctx); }},
        {"controller",
         R"({"parameters": [{"name": "S", "type": "float", "default": 0}], "layers": [{"name": "B", "weight": 1,
             "defaultState": "I", "states": [{"name": "I", "length": 1, "loop": true, "speed": 1, "tag": ""}],
             "transitions": [{"from": "any", "to": "I", "duration": 0.1, "exitTime": 0.9,
                              "conditions": [{"parameter": "S", "mode": "greater", "threshold": 0.5}]}]}]})",
         [](const Json& j, LoadContext& ctx) { AnimatorController().read(j, ctx); }},
        {"atlas",
         R"({"texture": "T", "sprites": [{"name": "s", "x": 1, "y": 2, "width": 3, "height": 4,
             "border": [1, 1, 1, 1], "padding": [0, 0, 0, 0]}]})",
         [](const Json& j, LoadContext& ctx) { ui::Atlas::read(j.dump(), "A", ctx); }},
        {"material",
         R"({"shader": "S", "renderQueue": 3000, "colors": {"_Color": [1, 0, 0, 1]}, "floats": {"_C": 0.5},
             "textures": {"_MainTex": {"texture": "T", "offset": [0, 0], "scale": [1, 1]}, "_Two": "T"}})",
         [](const Json& j, LoadContext& ctx) { Material().read(j, ctx); }},
    };
    const Json kinds[] = {Json(5), Json("x"), Json(nullptr), Json(true), Json::array(), Json::object(),
                          Json::parse(R"([0, "x", 0])"), Json(3e9), Json(-1)};
    for (const auto& f : facilities) {
        const Json doc = Json::parse(f.file);
        // The empty pointer stands for the document itself, so the root is replaced too. The scene
        // test above does not add it.
        std::vector<std::string> pointers{""};
        testsupport::jsonPointers(doc, "", pointers);
        for (auto& p : pointers)
            for (auto& k : kinds) {
                Json mutated = doc;
                if (p.empty()) mutated = k;
                else mutated[Json::json_pointer(p)] = k;
                SCOPED_TRACE(std::string(f.name) + " " + p + " = " + k.dump());
                // A new context per read, so that errors from one replacement do not carry over
                // into the next.
                LoadContext ctx;
                ctx.file = f.name;
                EXPECT_NO_THROW(f.read(mutated, ctx));
            }
        LoadContext clean;
        f.read(doc, clean);
        // The unchanged document must read without errors. Otherwise a reader might stop at a
        // fault already in the sample and never reach the replaced value.
        EXPECT_EQ(clean.errors, 0) << f.name;
    }
    log::clearCaptured();
}
