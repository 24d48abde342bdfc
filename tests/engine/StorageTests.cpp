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
#include "engine/Log.h"
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

using namespace engine;
namespace fs = std::filesystem;

TEST(Settings, StoresTypedValuesAndSavesWhole) {
    TestLoop loop;
    fs::path file = loop.storageDir() / "settings.json";
    {
        Settings s;
        s.open(file);
        s.setInt("version", 6);
        s.setFloat("speed", 1.7f);
        s.setString("lang", "ko");
        EXPECT_EQ(s.getInt("missing", -1), -1);
        EXPECT_EQ(s.getString("version", "d"), "d");  // another kind reads as absent
        ASSERT_TRUE(s.save());
    }
    Settings t;
    t.open(file);
    EXPECT_EQ(t.getInt("version"), 6);
    EXPECT_FLOAT_EQ(t.getFloat("speed"), 1.7f);
    EXPECT_EQ(t.getString("lang"), "ko");
    EXPECT_TRUE(t.hasKey("lang"));
    t.deleteKey("lang");
    EXPECT_FALSE(t.hasKey("lang"));
    t.deleteAll();
    EXPECT_FALSE(t.hasKey("version"));
    // The store may hold the device's login: its file is readable by its owner only.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // No temporary files are left behind.
    int files = 0;
    for (auto& e : fs::directory_iterator(loop.storageDir())) files += e.path().filename().string()[0] == '.';
    EXPECT_EQ(files, 0);
}

TEST(Settings, CorruptFileIsKeptAsideAndReadAsEmpty) {
    TestLoop loop;
    fs::path file = loop.storageDir() / "prefs.json";
    files::writeAtomic(file, "{\"version\": {\"i\": 3}, \"broken");
    log::clearCaptured();
    Settings s;
    s.open(file);
    EXPECT_FALSE(s.hasKey("version"));
    EXPECT_TRUE(log::capturedContains("is corrupt"));
    fs::path aside = file;
    aside += ".corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(*files::read(aside), "{\"version\": {\"i\": 3}, \"broken");
}

// Whatever stands where the settings file belongs, the store opens: a damaged file and anything
// that is no regular file (a folder, a named pipe, which would block the read, a link to nothing)
// is kept aside with one line naming it; an emptied file is read as empty with a line saying so.
// Either way the store reads as empty and the next save writes a whole new file.
TEST(Settings, DamagedOrMisplacedFilesAreKeptAsideAndTheStoreOpensEmpty) {
    TestLoop loop;
    const fs::path file = loop.storageDir() / "prefs.json";
    fs::path aside = file;
    aside += ".corrupt-1";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* line;
        bool keptAside;
    };
    const auto text = [&](const char* content) { return [&, content] { ASSERT_TRUE(files::writeAtomic(file, content)); }; };
    const Case cases[] = {
        {"truncated", text("{\"version\": {\"i\": 3}, \"lo"), "it is corrupt", true},
        {"emptied", text(""), "is empty; read as empty", false},
        {"garbled", text("\x01\xfe\xff settings?"), "it is corrupt", true},
        {"wrong type in one field", text("{\"version\": {\"i\": 3}, \"speed\": {\"f\": \"fast\"}}"), "it is corrupt", true},
        {"a folder", [&] { fs::create_directories(file / "inside"); }, "it is a folder, not a file", true},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "it is a named pipe, not a file", true},
        {"a link to nothing", [&] { fs::create_symlink(loop.storageDir() / "gone.json", file); }, "it is a link to nothing, not a file", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file);
        fs::remove_all(aside);
        c.make();
        log::clearCaptured();
        Settings s;
        s.open(file);
        EXPECT_FALSE(s.hasKey("version"));
        // One line says what became of the file (a corrupt one's reasons may come before it).
        EXPECT_EQ(log::capturedCount("settings file " + file.string()), 1u) << ::testing::PrintToString(log::captured());
        EXPECT_TRUE(log::capturedContains(c.line)) << ::testing::PrintToString(log::captured());
        EXPECT_EQ(fs::exists(fs::symlink_status(aside)), c.keptAside);
        s.setInt("version", 9);
        ASSERT_TRUE(s.save());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        Settings again;
        again.open(file);
        EXPECT_EQ(again.getInt("version"), 9);
    }
}

// The world writes the settings at the end of every frame that changed them, so a run killed
// afterwards keeps them; a frame that changed nothing (the same value set again) writes nothing;
// a write that fails is tried again at the next change, not every frame.
TEST(Settings, TheWorldWritesChangedSettingsAtTheEndOfTheFrame) {
    TestLoop loop;
    const fs::path file = loop.storageDir() / "settings.json";
    auto onDisk = [&] {
        Settings read;
        read.open(file);
        return read.getString("login", "none");
    };
    loop.world().settings().setString("login", "first");
    EXPECT_EQ(onDisk(), "none");
    loop.step();
    EXPECT_EQ(onDisk(), "first");
    fs::remove(file);
    loop.world().settings().setString("login", "first");
    loop.step();
    EXPECT_FALSE(fs::exists(file));

    // A folder where the file belongs: every write fails, even for root.
    fs::create_directories(file);
    log::clearCaptured();
    loop.world().settings().setString("login", "second");
    loop.step(5);
    EXPECT_EQ(log::capturedCount("cannot replace " + file.string()), 1u);
    loop.world().settings().setString("login", "third");
    loop.step(5);
    EXPECT_EQ(log::capturedCount("cannot replace " + file.string()), 2u);
    fs::remove_all(file);
    loop.world().settings().setInt("speed", 2);
    loop.step();
    EXPECT_EQ(onDisk(), "third");
}

TEST(Files, FailedWriteKeepsThePreviousFile) {
    TestLoop loop;
    fs::path dir = loop.storageDir() / "ro";
    fs::create_directories(dir);
    fs::path file = dir / "a.txt";
    ASSERT_TRUE(files::writeAtomic(file, "old"));
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    bool root = ::geteuid() == 0;
    bool ok = files::writeAtomic(file, "new");
    fs::permissions(dir, fs::perms::owner_all);
    if (!root) {
        EXPECT_FALSE(ok);  // root ignores directory permissions
    }
    EXPECT_EQ(*files::read(file), ok ? "new" : "old");
    // A target whose folder cannot be made fails cleanly.
    ASSERT_TRUE(files::writeAtomic(loop.storageDir() / "plain", "x"));
    EXPECT_FALSE(files::writeAtomic(loop.storageDir() / "plain" / "sub.txt", "y"));
}

TEST(Resources, LoadsByPathWithoutExtensionSortedAndHangulPaths) {
    TestLoop loop;
    loop.writeContent("Resources/Json/ovrin/12_기타/qdprefab.json", R"([{"a":1}])");
    loop.writeContent("Resources/Json/ovrin/01_b.json", "[]");
    loop.writeContent("Resources/Json/a.txt", "plain");
    loop.writeContent("Resources/Xml/sheet.xml", "<r/>");
    loop.writeContent("Resources/Xml/sheet.json", "{}");
    auto& res = loop.world().resources();
    auto a = res.loadText("Json/ovrin/12_기타/qdprefab");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "qdprefab");
    EXPECT_EQ(a->text, R"([{"a":1}])");
    EXPECT_EQ(res.loadText("Json/none"), nullptr);
    auto all = res.loadAllText("Json");
    std::vector<std::string> paths;
    for (auto& t : all) paths.push_back(t->path);
    EXPECT_EQ(paths, (std::vector<std::string>{"Json/a", "Json/ovrin/01_b", "Json/ovrin/12_기타/qdprefab"}));
    EXPECT_EQ(res.loadAllText("Xml").size(), 2u);  // two files of one name, both listed
    EXPECT_TRUE(res.exists("Xml/sheet"));
    EXPECT_EQ(res.loadAllText("Jso").size(), 0u);  // a folder prefix is not a folder
}

TEST(Log, LinesStartWithFileAndLine) {
    log::clearCaptured();
    ELOG_INFO("label {}", 42);
    auto lines = log::captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("StorageTests.cpp:", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("label 42"), std::string::npos);
}

TEST(Log, WritesTheLogFile) {
    TestLoop loop;
    fs::path f = loop.storageDir() / "test.log";
    log::setFile(f.string());
    ELOG_WARN("to the file {}", "ok");
    log::setFile("");
    auto text = files::read(f);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("to the file ok"), std::string::npos);
}

TEST(Files, StartUpRemovesOnlyTheStorageFoldersStaleTemporaries) {
    TestLoop loop;
    const fs::path dir = loop.storageDir();
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {".UserInfo.dat.tmpAb12Cd", true},
        {".settings.json.tmp0a9Z00", true},
        {".f.tmpzzzzzz", true},
        {"UserInfo.dat", false},
        {"UserInfo.dat.tmpAb12Cd", false},    // no leading dot
        {".UserInfo.dat.tmpAb12C", false},    // five letters
        {".UserInfo.dat.tmpAb12Cde", false},  // seven letters
        {".UserInfo.dat.tmpAb-2Cd", false},
        {".tmpAb12Cd", false},                // no name
        {".UserInfo.dat.corrupt-1", false},
        {".hidden", false},
    };
    for (auto& c : cases) ASSERT_TRUE(files::writeAtomic(dir / c.name, "x")) << c.name;
    fs::create_directories(dir / ".folder.tmpAbCdEf");
    ASSERT_TRUE(files::writeAtomic(dir / "sub" / ".UserInfo.dat.tmpAb12Cd", "x"));
    log::clearCaptured();
    loop.restart();
    for (auto& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / ".folder.tmpAbCdEf"));
    EXPECT_TRUE(fs::exists(dir / "sub" / ".UserInfo.dat.tmpAb12Cd"));  // subfolders are not searched
    size_t lines = 0;
    for (auto& l : log::captured()) lines += l.find("temporary file") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(log::capturedContains("removed 3 temporary files"));
    // A clean folder logs nothing.
    log::clearCaptured();
    loop.restart();
    EXPECT_FALSE(log::capturedContains("temporary file"));
}

// Only cached assets that nobody else holds are dropped: a held one stays shared (the same
// object, even after its file changed), a dropped one is read from disk again.
TEST(Resources, UnloadUnusedAssetsDropsOnlyWhatNothingHolds) {
    TestLoop loop;
    loop.writeContent("Resources/Json/held.json", "old held");
    loop.writeContent("Resources/Json/loose.json", "old loose");
    loop.writeContent("Resources/Prefab/thing.prefab", R"({"name": "Old"})");
    auto& res = loop.world().resources();
    auto held = res.loadText("Json/held");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(res.loadText("Json/loose"), nullptr);
    ASSERT_NE(res.loadTemplate("Prefab/thing"), nullptr);
    auto root = loop.contentRoot() / "Resources";
    ASSERT_TRUE(files::writeAtomic(root / "Json/held.json", "new held"));
    ASSERT_TRUE(files::writeAtomic(root / "Json/loose.json", "new loose"));
    ASSERT_TRUE(files::writeAtomic(root / "Prefab/thing.prefab", R"({"name": "New"})"));

    EXPECT_EQ(res.unloadUnusedAssets(), 2u);
    EXPECT_EQ(res.loadText("Json/held"), held);
    EXPECT_EQ(res.loadText("Json/held")->text, "old held");
    EXPECT_EQ(res.loadText("Json/loose")->text, "new loose");
    EXPECT_EQ(res.loadTemplate("Prefab/thing")->root->at("name"), "New");
    held.reset();
    EXPECT_EQ(res.unloadUnusedAssets(), 3u);
    EXPECT_EQ(res.loadText("Json/held")->text, "new held");
}

// A template read again after the cache dropped it shares the document parsed the first time
// while its file stays the same, and is parsed anew once the file changed; a scene loaded
// again does the same. A rescan of the content forgets every parsed file.
TEST(Resources, ContentFilesAreParsedAgainOnlyWhenTheirTextChanged) {
    TestLoop loop;
    loop.writeContent("Resources/Prefab/thing.prefab", R"({"name": "Old"})");
    loop.writeContent("scenes/Kept.json", R"({"objects": [{"name": "First"}]})");
    auto& res = loop.world().resources();
    const auto first = res.loadTemplate("Prefab/thing")->root;
    ASSERT_TRUE(loop.world().loadSceneNow("Kept"));
    const std::string sceneFile = (loop.contentRoot() / "scenes/Kept.json").string();
    const auto scene = res.parsedFiles().find(sceneFile, R"({"objects": [{"name": "First"}]})");
    ASSERT_NE(scene, nullptr);

    EXPECT_EQ(res.unloadUnusedAssets(), 1u);
    EXPECT_EQ(res.loadTemplate("Prefab/thing")->root, first);
    ASSERT_TRUE(loop.world().loadSceneNow("Kept"));
    EXPECT_EQ(res.parsedFiles().find(sceneFile, R"({"objects": [{"name": "First"}]})"), scene);

    ASSERT_TRUE(files::writeAtomic(res.root() / "Prefab/thing.prefab", R"({"name": "New"})"));
    ASSERT_TRUE(files::writeAtomic(sceneFile, R"({"objects": [{"name": "Second"}]})"));
    EXPECT_EQ(res.unloadUnusedAssets(), 1u);
    const auto changed = res.loadTemplate("Prefab/thing")->root;
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->at("name"), "New");
    ASSERT_TRUE(loop.world().loadSceneNow("Kept"));
    EXPECT_NE(GameObject::find("Second"), nullptr);
    EXPECT_EQ(GameObject::find("First"), nullptr);

    loop.writeContent("Resources/Json/other.json", "{}");
    EXPECT_EQ(res.parsedFiles().size(), 0u);
}
