/*
 * Pins down how the server reads, writes and recovers its record files. Most tests plant a file in
 * the storage folder, run init or a request, and then compare three places: the disk, the server's
 * memory and the captured log. Damaged content is expected unchanged under the same name with
 * ".corrupt-1" added. Whether the file is planted before or after init matters, because init
 * itself reads several of the files and creates the new account.
 */
#include "ServerFixture.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace fs = std::filesystem;
using M = server::CLogicClients::HTTPMethod;

// An empty file and an empty first line both count as no line, not as an empty string. A line end
// may be missing or be "\r\n", and neither character is part of the result.
TEST_F(ServerFixture, FirstLineOfAFileOrNone) {
    auto& s = start();
    struct Case {
        const char* content;  // nullptr: no file
        std::optional<std::string> line;
    };
    const Case cases[] = {
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {"[1]\n", "[1]"},
        {"[1]", "[1]"},
        {"[1]\r\n", "[1]"},
        {"{\"a\":1}\n{\"b\":2}\n", "{\"a\":1}"},
    };
    for (auto& c : cases) {
        // Removes the previous case's file, or the nullptr case would read it. Removing a file
        // that does not exist is no error.
        fs::remove(file("Coupon.dat"));
        if (c.content) write("Coupon.dat", c.content);
        EXPECT_EQ(s.readStringFromFile("Coupon.dat"), c.line) << (c.content ? c.content : "<none>");
    }
}

// The three escaped bytes are one UTF-8 character and must reach the file as they are. The writer
// adds the line end itself.
TEST_F(ServerFixture, WritesOneLineWholeAndLeavesNoTemporaryFile) {
    auto& s = start();
    ASSERT_TRUE(s.writeStringToFile("{\"a\":\"\xed\x95\x9c\"}", "ReviewPopup.dat"));
    EXPECT_EQ(read("ReviewPopup.dat"), "{\"a\":\"\xed\x95\x9c\"}\n");
    EXPECT_EQ(s.pathForDocumentsFile("ReviewPopup.dat"), loop.storageDir() / "ReviewPopup.dat");
    // A leftover temporary file would show as a name starting with a dot.
    for (auto& e : fs::directory_iterator(loop.storageDir()))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

// Covers text that does not parse as well as valid JSON of the wrong shape, in the four files that
// init reads.
TEST_F(ServerFixture, CorruptFilesAreKeptAsideAndCountAsMissing) {
    struct Case {
        const char* file;
        const char* content;
    };
    const Case cases[] = {
        {"UserInfo.dat", "{\"key\":\"3f9b7c1e-6a2d"},  // truncated
        {"HeroInfo.dat", "not json at all"},
        {"ItemInfo.dat", "{\"i_key\":\"item:x\"}"},    // an object where a list belongs
        {"FollowerInfo.dat", "[{\"f_key\":"},
    };
    // Written before the server starts, so that init is what meets the damage.
    for (auto& c : cases) write(c.file, std::string(c.content) + "\n");
    start().init();
    for (auto& c : cases) {
        // The += below extends the file name itself, giving "UserInfo.dat.corrupt-1"; /= would
        // name an entry in a subfolder.
        fs::path aside = file(c.file);
        aside += ".corrupt-1";
        EXPECT_EQ(engine::files::read(aside), std::string(c.content) + "\n") << c.file;
        auto now = read(c.file);
        // Must stop the test here, since the next line dereferences the optional.
        ASSERT_TRUE(now) << c.file;
        EXPECT_NE(*now, std::string(c.content) + "\n");
        EXPECT_TRUE(engine::log::capturedContains(std::string(c.file) + " is corrupt")) << c.file;
    }
}

// The file goes bad while the server is already running. The request then answers with nothing,
// and the heroes in memory stay as they were.
TEST_F(ServerFixture, RecordsThatCannotBeLoadedAreKeptAsideNotOverwritten) {
    start().init();
    // Valid JSON, so parsing succeeds and it is the loading of the record that fails, on the text
    // in "level".
    const std::string broken = R"([{"index":0,"level":"one"}])";
    write("HeroInfo.dat", broken + "\n");
    ASSERT_EQ(server().heroinfo.size(), 2u);  // the new account's heroes, left by init
    EXPECT_EQ(get("user/hero/" + kKey), "");
    EXPECT_EQ(server().heroinfo.size(), 2u);
    EXPECT_TRUE(engine::log::capturedContains("\"level\" is missing or not an integer"));
    fs::path aside = file("HeroInfo.dat");
    aside += ".corrupt-1";
    EXPECT_EQ(engine::files::read(aside), broken + "\n");
}

TEST_F(ServerFixture, FailedWriteKeepsThePreviousFile) {
    auto& s = start();
    s.init();
    // Without a stored record the later comparison would hold for two missing files and prove
    // nothing.
    auto before = read("UserInfo.dat");
    ASSERT_TRUE(before);
    // Declared outside the block so that the checks run after the limit is lifted. The limit
    // applies to every file the process writes, not just the server's.
    std::string reply;
    {
        // A file size limit below the record's size makes every write fail, as a full disk does.
        WriteLimit full(64);
        reply = s.simulate("user/info/nickname/", M::PUT, {{"nickname", "Kay"}});
    }
    // The change is not done: not in the file, and no longer in memory either.
    EXPECT_EQ(reply, "");
    EXPECT_EQ(read("UserInfo.dat"), before);
    EXPECT_TRUE(engine::log::capturedContains("UserInfo.dat was not saved"));
    EXPECT_NE(s.userinfo.nickname, "Kay");
    // So the next save does not carry it out either.
    EXPECT_EQ(s.simulate("user/tutorial/update/", M::PUT, {{"index", "5"}}), "1");
    // A missing file is parsed as JSON null instead of dereferencing an empty optional. The stored
    // list [5] shows that this later save did reach the disk.
    auto stored = engine::Json::parse(read("UserInfo.dat").value_or("null"));
    EXPECT_NE(stored["nickname"], "Kay");
    EXPECT_EQ(stored["tutorialInfos"], engine::Json::array({5}));
}

// Found by fuzzing: each of these once escaped the reader or ran the stack out.
TEST_F(ServerFixture, UnreadableSaveFilesAreKeptAsideAndTheServerGoesOn) {
    // Well-formed JSON with 100000 levels, far over the limit of 256 named in the expected
    // message.
    const std::string deepArrays = std::string(100000, '[') + std::string(100000, ']');
    // Nested as deeply, but never closed.
    std::string deepObject = "{\"key\":";
    for (int i = 0; i < 100000; ++i) deepObject += "{\"a\":";
    struct Case {
        const char* file;
        std::string content;
        const char* route;  // a reload that reads the file, or nullptr when init does
        const char* why;
    };
    // The numbers 1e388 and -1e400 are correct JSON but beyond a double, which ends near 1.8e308.
    const Case cases[] = {
        {"UserInfo.dat", deepObject, nullptr, "nested deeper than 256"},
        {"HeroInfo.dat", R"([{"index":0,"level":1e388}])", nullptr, "number overflow"},
        {"ItemInfo.dat", deepArrays, nullptr, "nested deeper than 256"},
        {"FollowerInfo.dat", "[" + std::string(300, '{') + "]", nullptr, "nested deeper than 256"},
        {"TributeInfo.dat", deepArrays, "user/tribute/load", "nested deeper than 256"},
        {"MorvaneInfo.dat", R"([{"morvaneIndex":-1e400}])", "user/morvane/load", "number overflow"},
    };
    for (auto& c : cases) write(c.file, c.content + "\n");
    auto& s = start();
    s.init();
    for (auto& c : cases) {
        // The tribute and morvane files are read by their load routes, so the request has to come
        // before the look for the file set aside.
        if (c.route) {
            EXPECT_NE(get(c.route), "") << c.file;
        }
        fs::path aside = file(c.file);
        aside += ".corrupt-1";
        EXPECT_EQ(engine::files::read(aside), c.content + "\n") << c.file;
        auto now = read(c.file);
        ASSERT_TRUE(now) << c.file;  // a new file took its place
        EXPECT_NE(*now, c.content + "\n") << c.file;
        EXPECT_TRUE(engine::log::capturedContains(std::string(c.file) + " is corrupt")) << c.file;
        EXPECT_TRUE(engine::log::capturedContains(c.why)) << c.file;
    }
    // The reply is the stored line without its line end. The optional can be dereferenced because
    // the loop has asserted that the file exists.
    EXPECT_EQ(get("user/info/" + kKey), *s.readStringFromFile("UserInfo.dat"));
    // The recovered account must also accept and save a change.
    EXPECT_EQ(s.simulate("user/tutorial/update/", M::PUT, {{"index", "3"}}), "1");
}

// Here the bad record is there before init, which therefore sets it aside and writes the new
// account's heroes in its place. Memory, file and reply must then agree.
TEST_F(ServerFixture, RecordsThatCannotBeLoadedAtInitAreKeptAsideAndReplaced) {
    const std::string broken = R"([{"index":0,"level":"one"}])";
    write("HeroInfo.dat", broken + "\n");
    auto& s = start();
    s.init();
    fs::path aside = file("HeroInfo.dat");
    aside += ".corrupt-1";
    EXPECT_EQ(engine::files::read(aside), broken + "\n");
    EXPECT_TRUE(engine::log::capturedContains("the stored records of HeroInfo.dat are not read"));
    ASSERT_EQ(s.heroinfo.size(), 2u);  // the new account's heroes, as written
    EXPECT_EQ(get("user/hero/" + kKey), *s.readStringFromFile("HeroInfo.dat"));
}
