/*
 * Sets up the small world that server tests run in and offers ways to compare its state. SetUp
 * empties the captured log and writes the sheets, start has them parsed and returns the server,
 * and the test calls init itself, so it can plant save files or replace sheets at the right
 * moment. Disk state is compared through snapshot, memory through recordsText, and freshRecords
 * shows what a second server makes of the same folder. WriteLimit makes saving fail for as long as
 * it is in scope.
 */
#include "ServerFixture.h"

#include "shell/AutoXmlParser.h"

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/Log.h"

#include <csignal>
#include <fstream>

// Turns {"ilevel", "1"} into <row><ilevel>1</ilevel></row>. Names and values go in without
// escaping, so they must not contain markup characters.
std::string xmlRow(std::initializer_list<std::pair<const char*, std::string>> cells) {
    std::string r = "<row>";
    for (auto& [k, v] : cells) r += std::string("<") + k + ">" + v + "</" + k + ">";
    return r + "</row>";
}

std::string xmlSheet(const std::string& name, std::initializer_list<std::string> rows) {
    std::string s = "<" + name + ">";
    for (auto& r : rows) s += r;
    return s + "</" + name + ">";
}

// The captured log outlives a single test; a message left by an earlier one could satisfy a later
// check for the same text.
void ServerFixture::SetUp() {
    engine::log::clearCaptured();
    writeSheets();
}

void ServerFixture::writeSheets() {
    loop.writeContent("Resources/Xml/default.xml",
                      xmlSheet("default", {xmlRow({{"igold", "1000"}, {"ihonor", "200"}, {"ifame", "5"},
                                                   {"idiamond", "50"}, {"istat", "3"}, {"iskill", "4"},
                                                   {"iplunder", "6"}, {"iraid", "7"}})}));
    // The arms and armor numbers given to the two heroes have rows in the arms and armor sheets
    // below; change them together.
    loop.writeContent("Resources/Xml/herodefault.xml",
                      xmlSheet("herodefault",
                               {xmlRow({{"icharacterindex", "0"}, {"ilevel", "1"}, {"iskill1", "99060001"},
                                        {"iskill2", "99060002"}, {"iarms", "99021001"}, {"iarmor", "99031001"}}),
                                xmlRow({{"icharacterindex", "1"}, {"ilevel", "2"}, {"iskill1", "99060011"},
                                        {"iskill2", "99060012"}, {"iarms", "99021002"}, {"iarmor", "99031002"}})}));
    loop.writeContent("Resources/Xml/userheroability.xml",
                      xmlSheet("userheroability", {xmlRow({{"ilevel", "1"}, {"itotalexp", "100"}}),
                                                   xmlRow({{"ilevel", "2"}, {"itotalexp", "250"}})}));
    // The totals are 10 below those of userheroability, so a value read from the wrong table is
    // noticed.
    loop.writeContent("Resources/Xml/violetability.xml",
                      xmlSheet("violetability", {xmlRow({{"ilevel", "1"}, {"itotalexp", "90"}}),
                                                 xmlRow({{"ilevel", "2"}, {"itotalexp", "240"}})}));
    loop.writeContent("Resources/Xml/arms.xml",
                      xmlSheet("arms", {xmlRow({{"iitemdataindex", "99021001"}, {"iclass", "1"}, {"imax", "5"}}),
                                        xmlRow({{"iitemdataindex", "99021002"}, {"iclass", "2"}, {"imax", "6"}})}));
    loop.writeContent("Resources/Xml/armor.xml",
                      xmlSheet("armor", {xmlRow({{"iitemdataindex", "99031001"}, {"iclass", "1"}, {"imax", "7"}}),
                                         xmlRow({{"iitemdataindex", "99031002"}, {"iclass", "2"}, {"imax", "8"}})}));
    loop.writeContent("Resources/Xml/tributestagesetup.xml",
                      xmlSheet("tributestagesetup",
                               {xmlRow({{"imissionindex", "511001"}}), xmlRow({{"imissionindex", "511002"}})}));
    loop.writeContent("Resources/Xml/territoryinfo.xml",
                      xmlSheet("territoryinfo", {xmlRow({{"iterritoryindex", "12011001"}, {"istagemin", "111001"},
                                                         {"istagemax", "111003"}})}));
    // These three stages are exactly the range 111001 to 111003 of the territory above.
    loop.writeContent("Resources/Xml/morvanestagesetup.xml",
                      xmlSheet("morvanestagesetup",
                               {xmlRow({{"istageindex", "111001"}, {"itime1", "30"}, {"itime2", "60"}}),
                                xmlRow({{"istageindex", "111002"}, {"itime1", "30"}, {"itime2", "60"}}),
                                xmlRow({{"istageindex", "111003"}, {"itime1", "40"}, {"itime2", "80"}})}));
}

// The step gives the parser its chance to read the sheets, so they have to be written before. The
// check does not end the test when parsing is incomplete. Init is left to the caller, which may
// want to write save files first.
server::CLogicClients& ServerFixture::start() {
    shell::AutoXmlParser::create(loop.create("UserData"));
    loop.step();
    EXPECT_TRUE(shell::AutoXmlParser::Instance && shell::AutoXmlParser::Instance->isInit);
    return server();
}

std::optional<std::string> ServerFixture::read(const std::string& name) const { return engine::files::read(file(name)); }

// A failed assertion leaves only this function; it marks the test as failed, but the caller
// carries on.
void ServerFixture::write(const std::string& name, const std::string& text) const {
    ASSERT_TRUE(engine::files::writeAtomic(file(name), text));
}

// Looks at the folder itself and not at subfolders. A file that cannot be read appears with empty
// content. Two snapshots can be compared directly as maps.
std::map<std::string, std::string> snapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = engine::files::read(e.path()).value_or("");
    return out;
}

// Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
// signal ignored, the write returns an error instead, so the handler is set before the limit
// drops.
WriteLimit::WriteLimit(rlim_t bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes. Lowering the hard limit too would keep an ordinary user from
    // raising it again in the destructor.
    rlimit tight = old_;
    tight.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
}

// Undone in reverse order, so the default signal action is not back while the low limit still
// holds.
WriteLimit::~WriteLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

namespace {
// Puts a comma after every record, the last one included; an empty list gives just the name, a
// colon and a line end.
template <class List>
std::string listText(const char* name, const List& list) {
    std::string out = std::string(name) + ":";
    for (auto& r : list) out += r.toJson().dump() + ",";
    return out + "\n";
}
}  // namespace

// The fixed order and the labels make two servers with the same records give the same text, and
// show in a failed comparison which list differs.
std::string recordsText(const server::CLogicClients& s) {
    return "user:" + s.userinfo.render() + "\n" + listText("heroes", s.heroinfo) + listText("items", s.itemInfo) +
           listText("followers", s.followinfo) + listText("realms", s.morvaneinfo) +
           listText("tributes", s.tributeInfo);
}

// The second server lives only for this call: its text is taken before the object is destroyed at
// once. Its init works on the real storage folder and may replace damaged files, so look at the
// disk before calling this.
std::string freshRecords(engine::TestLoop& loop) {
    engine::GameObject* object = loop.create("FreshServer");
    auto* fresh = object->addComponent<server::CLogicClients>();
    fresh->init();
    std::string text = recordsText(*fresh);
    loop.world().destroyImmediate(object);
    return text;
}
