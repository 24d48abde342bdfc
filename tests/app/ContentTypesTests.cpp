// Every type the demo content names resolves once the binary's modules are registered, so a
// library that forgets to register a type fails here rather than when a player reaches it.
#include "Modules.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Describe.h"
#include "statemachine/NodeType.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One Scan is passed by reference through the whole walk: the file readers hand each parsed
// document to scanObject or scanGraph, which add to it. A name is counted whether or not it
// resolves, so the count shows how much was looked at and the list shows what failed.
struct Scan {
    int named = 0;                     // type names met
    std::vector<std::string> missing;  // "FILE: component type 'X'", ...
};

// A missing key and a value that is not a string both give "". The callers check first that the
// entry is an object, then look the empty name up like any other.
std::string textOf(const engine::Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The pointer leads into the caller's document, so it holds only while that document lives. Null
// stands for "no such list", which lets callers skip optional parts with one if.
const engine::Json* listOf(const engine::Json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? &*it : nullptr;
}

// An object's own components come before those of its children, depth first, and that fixes the
// order of the messages. A node that is not an object adds nothing, since listOf gives null for
// it.
void scanObject(const engine::Json& node, const std::string& file, Scan& s) {
    if (const engine::Json* components = listOf(node, "components"))
        for (auto& c : *components) {
            if (!c.is_object()) continue;
            std::string type = textOf(c, "type");
            ++s.named;
            if (!engine::TypeRegistry::instance().find(type))
                s.missing.push_back(file + ": component type '" + type + "'");
        }
    if (const engine::Json* children = listOf(node, "children"))
        for (auto& child : *children) scanObject(child, file, s);
}

// Actions and conditions both come here because one registry holds both, so their messages read
// "node type" alike.
void scanNode(const engine::Json& node, const std::string& file, Scan& s) {
    if (!node.is_object()) return;
    std::string type = textOf(node, "type");
    ++s.named;
    if (!StateMachine::NodeRegistry::instance().find(type)) s.missing.push_back(file + ": node type '" + type + "'");
}

// Within a state the actions come before the conditions of its transitions. Transitions are only
// passed through and carry no type that is checked.
void scanGraph(const engine::Json& graph, const std::string& file, Scan& s) {
    const engine::Json* states = listOf(graph, "states");
    if (!states) return;
    for (auto& state : *states) {
        if (const engine::Json* actions = listOf(state, "actions"))
            for (auto& a : *actions) scanNode(a, file, s);
        if (const engine::Json* transitions = listOf(state, "transitions"))
            for (auto& t : *transitions)
                if (const engine::Json* conditions = listOf(t, "conditions"))
                    for (auto& c : *conditions) scanNode(c, file, s);
    }
}

// The extension is compared with its dot. A folder that is missing or cannot be opened gives an
// empty list rather than an exception, and an error on the way ends the walk with what was found
// so far.
std::vector<fs::path> filesWith(const fs::path& folder, const std::string& extension, bool below) {
    std::vector<fs::path> out;
    std::error_code ec;
    auto take = [&](const fs::directory_entry& e) {
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    };
    if (below)
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) take(*it);
    else
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) take(*it);
    // Directory order is unspecified; sorting keeps the messages in the same order on every
    // machine, which the indexed checks below need.
    std::sort(out.begin(), out.end());
    return out;
}

// Scenes (scenes/*.json but the build list), templates (*.prefab) and graphs (*.fsm) under
// Resources/, read the way the engine and the graph reader name their types.
Scan scanContent(const fs::path& root) {
    Scan s;
    // A file that cannot be read or parsed goes into the missing list too, so it fails the test
    // instead of dropping out of the scan. The parser's text is empty when the read itself failed.
    auto each = [&](const std::vector<fs::path>& paths, auto&& scan) {
        for (auto& p : paths) {
            std::string file = fs::relative(p, root).generic_string();
            auto text = engine::files::read(p);
            std::string error;
            auto doc = text ? engine::parseJson(*text, &error) : std::nullopt;
            if (!doc)
                s.missing.push_back(file + ": cannot be read " + error);
            else
                scan(*doc, file);
        }
    };
    std::vector<fs::path> scenes;
    for (auto& p : filesWith(root / "scenes", ".json", false))
        if (p.stem() != "build") scenes.push_back(p);
    // A scene keeps its root objects in a list, while a prefab document is itself one object and
    // goes to scanObject whole.
    each(scenes, [&](const engine::Json& doc, const std::string& file) {
        if (const engine::Json* objects = listOf(doc, "objects"))
            for (auto& o : *objects) scanObject(o, file, s);
    });
    each(filesWith(root / "Resources", ".prefab", true),
         [&](const engine::Json& doc, const std::string& file) { scanObject(doc, file, s); });
    each(filesWith(root / "Resources", ".fsm", true),
         [&](const engine::Json& doc, const std::string& file) { scanGraph(doc, file, s); });
    return s;
}

std::string lines(const std::vector<std::string>& v) {
    std::string out;
    for (auto& l : v) out += l + "\n";
    return out;
}

}  // namespace

TEST(ContentTypes, EveryTypeTheDemoContentNamesResolvesAfterTheBinarysRegistration) {
    // Registration must come before the scan, or the lookups would find none of the names it adds.
    app::registerModules();
    Scan s = scanContent(fs::path(MORVANE_SOURCE_DIR) / "content");
    // Without this a wrong path or an empty folder would pass, as nothing scanned means nothing
    // missing.
    EXPECT_GT(s.named, 0) << "the scan found no type names in the demo content";
    EXPECT_TRUE(s.missing.empty()) << "not registered:\n" << lines(s.missing);
}

TEST(ContentTypes, TheScanListsEveryNameNoRegistryHolds) {
    app::registerModules();
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("morvane-content-types-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        ASSERT_TRUE(engine::files::writeAtomic(root / rel, text));
    };
    write("scenes/build.json", R"(["Menu"])");
    write("scenes/Menu.json", R"({"objects": [{"name": "Root", "components": [{"type": "ui.Root"}],
      "children": [{"name": "Deep", "components": [{"type": "ui.Label"}, {"type": "NoSuchWidget"}]}]}]})");
    write("Resources/UI/Popup.prefab", R"({"name": "Popup", "components": [{"type": "NoSuchPart"}]})");
    write("Resources/AI/Patrol.fsm", R"({"name": "Patrol", "states": [{"id": "a", "name": "A",
      "actions": [{"type": "NoSuchAction"}],
      "transitions": [{"name": "t", "target": "a", "conditions": [{"type": "NoSuchCondition"}]}]}]})");
    write("Resources/Broken.fsm", "{");
    Scan s = scanContent(root);
    // The folder goes before the checks, so a failed ASSERT cannot leave it behind.
    fs::remove_all(root);
    // Three names in the scene, one in the prefab and two in the graph make 6; the broken file
    // adds none. Of these ui.Root and ui.Label resolve, so 4 unknown names and the unreadable file
    // make the 5 messages.
    EXPECT_EQ(s.named, 6);
    ASSERT_EQ(s.missing.size(), 5u) << lines(s.missing);
    EXPECT_EQ(s.missing[0], "scenes/Menu.json: component type 'NoSuchWidget'");
    EXPECT_EQ(s.missing[1], "Resources/UI/Popup.prefab: component type 'NoSuchPart'");
    EXPECT_EQ(s.missing[2], "Resources/AI/Patrol.fsm: node type 'NoSuchAction'");
    EXPECT_EQ(s.missing[3], "Resources/AI/Patrol.fsm: node type 'NoSuchCondition'");
    // Only the start is compared, because the parser's own words follow it. Broken.fsm comes last
    // since graphs are scanned last and "AI" sorts before it.
    EXPECT_EQ(s.missing[4].rfind("Resources/Broken.fsm: cannot be read", 0), 0u) << s.missing[4];
}
