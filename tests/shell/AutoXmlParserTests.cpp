/*
 * Tests how the XML and JSON sheets of the content are read into one table store, and how that
 * store answers lookups. The fixture writes a small content pack and places the bundle manager;
 * creating the store then reads the XML at once, while the JSON sheets and the bundle list follow
 * in the next frame, after which isInit is true. Content must therefore be written before the
 * store is created, and lookups over JSON sheets need that extra frame. The bundle list feeds both
 * the saved version setting and the manager's map from object name to bundle. The captured log is
 * shared state, so tests clear it before the step whose messages they check.
 */
#include "bremto/QDManager.h"
#include "engine/TestLoop.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "engine/Log.h"
#include "engine/Json.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The list lies among the JSON sheets, so it is also readable as the sheet "qdprefab".
const char* kBundleList = "Resources/Json/ovrin/12_기타/qdprefab.json";

// The row versions are added up: 3 + 1 + 2 = 6, which differs from the highest and the last one,
// so the test can tell a sum from either. The "^" separates object names, giving 2 + 1 + 3 = 6
// entries.
const char* kBundles = R"([
  {"version": "3", "name": "skillimage", "objectList": "SkillImage01^SkillImage02"},
  {"version": "1", "name": "weapons", "objectList": "13011004"},
  {"version": "2", "name": "effects", "objectList": "Effect01^Effect02^Effect03"}
])";

// A small content pack: XML and JSON sheets, one sheet in both forms, two JSON assets of one
// name, a ".txt" name, the skill sheet and the bundle list.
void writeFixture(TestLoop& loop) {
    loop.writeContent("Resources/Xml/default.xml",
                      "<default><row><igold>1000</igold><idiamond>50</idiamond></row></default>");
    // Rows 0 and 2 share the same idataindex but differ in iterritoryindex, which shows that a
    // search settles on the lower row.
    loop.writeContent("Resources/Xml/sub/territory.xml", R"(<territory>
  <row><idataindex>99010001</idataindex><iterritoryindex>11010002</iterritoryindex></row>
  <row><idataindex>99010002</idataindex><iterritoryindex>11010003</iterritoryindex></row>
  <row><idataindex>99010001</idataindex><iterritoryindex>11010004</iterritoryindex></row>
</territory>)");
    loop.writeContent("Resources/Json/a/territory.json", R"([{"idataindex": "json"}])");
    // The "extra" column appears only in the second row, and the null cell in the first. Both
    // shape the expected columns and texts below.
    loop.writeContent("Resources/Json/a/price.json", R"([{"iprice": "10", "snote": null}, {"iprice": "20", "snote": "b", "extra": "x"}])");
    loop.writeContent("Resources/Json/b/price.json", R"([{"iprice": "99"}])");
    loop.writeContent("Resources/Json/loading.txt.json", R"([{"stip": "hello"}])");
    // The rows come from "skill"; "info" holds a decoy value "x" that must not turn up in the
    // column. The two lists test how arrays become cell text.
    loop.writeContent("Resources/Json/activeskill.json",
                      R"({"info": [{"iindex": "x"}], "skill": [{"iindex": "99060001", "ilevel": [3, 10, 25], "iup": []}]})");
    loop.writeContent(kBundleList, kBundles);
}

struct StoreFixture : ::testing::Test {
    TestLoop loop;
    GameObject* holder = nullptr;

    void SetUp() override {
        writeFixture(loop);
        // The bundle manager must exist before the store reads the bundle list, since the names
        // are registered with it.
        loop.create("AssetHub")->addComponent<models::bremto::QDManager>();
        holder = loop.create("UserData");
    }
    shell::AutoXmlParser& store() { return *shell::AutoXmlParser::Instance; }
    // Runs the whole reading: create handles the XML, and the one step the JSON sheets and the
    // bundle list. Tests that add or replace content must do so before calling this.
    void readAll() {
        shell::AutoXmlParser::create(holder);
        loop.step();
        ASSERT_TRUE(store().isInit);
    }
};

}  // namespace

TEST_F(StoreFixture, XmlInTheFirstFrameJsonInTheNext) {
    log::clearCaptured();
    shell::AutoXmlParser::create(holder);
    ASSERT_TRUE(shell::AutoXmlParser::Instance);
    EXPECT_EQ(shell::AutoXmlParser::Instance->gameObject(), holder);
    // Between create and the next frame the store is live but only half filled: XML sheets answer,
    // while "price", which exists only as JSON, is absent.
    EXPECT_FALSE(store().isInit);
    EXPECT_TRUE(store().xmlData.contains("default"));
    EXPECT_TRUE(store().xmlData.contains("territory"));
    EXPECT_FALSE(store().xmlData.contains("price"));
    EXPECT_TRUE(log::capturedContains("getCDNJsonItem start"));
    EXPECT_FALSE(log::capturedContains("getJsonItem start"));

    loop.step();
    EXPECT_TRUE(store().isInit);
    EXPECT_TRUE(store().xmlData.contains("price"));
    for (auto* line : {"getCDNJsonItem end : ", "getJsonItem start", "getJsonItem end : ", "resourcesLoad",
                       "resourcesLoad end : "})
        EXPECT_TRUE(log::capturedContains(line)) << line;

    // A second create keeps the live store.
    shell::AutoXmlParser* first = shell::AutoXmlParser::Instance.get();
    // The call with another object must neither replace the store nor read the content again into
    // a second one.
    shell::AutoXmlParser::create(loop.create("Other"));
    EXPECT_EQ(shell::AutoXmlParser::Instance.get(), first);
}

TEST_F(StoreFixture, SheetNamesAndWhichReadingWins) {
    readAll();
    auto& s = store();
    EXPECT_EQ(s.getXmlAttributeIndexItem("default", "igold", 0), "1000");
    // The JSON sheet of the same name has a single row with "json" in this column, so a value in
    // row 1 proves that the XML reading stayed.
    EXPECT_EQ(s.getXmlAttributeIndexItem("territory", "idataindex", 1), "99010002");  // XML kept
    EXPECT_EQ(s.getXmlAttributeIndexItem("price", "iprice", 0), "10");               // first JSON kept
    // A JSON null becomes the text "null", not an empty cell.
    EXPECT_EQ(s.getXmlAttributeIndexItem("price", "snote", 0), "null");
    // The first row fixes the columns, so a column that first appears in a later row is dropped
    // without losing the sheet.
    EXPECT_FALSE(s.xmlSheetContainsAttribute("price", "extra"));
    EXPECT_EQ(s.getXmlAttributeIndexItem("loading", "stip", 0), "hello");  // ".txt" removed
    // An array becomes one cell with its items joined by "/", so [3, 10, 25] reads "3/10/25" and
    // an empty array reads as an empty text.
    EXPECT_EQ(s.getXmlAttributeIndexItem("activeskill", "ilevel", 0), "3/10/25");
    EXPECT_EQ(s.getXmlAttributeIndexItem("activeskill", "iup", 0), "");
    EXPECT_EQ(s.getSheetAttributeList("activeskill", "iindex"), (shell::SheetColumn{"99060001"}));
    EXPECT_EQ(s.getXmlAttributeIndexItem("qdprefab", "name", 2), "effects");
}

TEST_F(StoreFixture, GuardedLookupsGiveEmptyAnswersSilently) {
    readAll();
    auto& s = store();
    log::clearCaptured();
    struct Case {
        const char* sheet;
        // The sheet has rows 0 to 2, so -1 and 3 are the nearest indexes outside it. A missing
        // column and a missing sheet complete the ways to miss.
        const char* column;
        int row;
    } misses[] = {{"territory", "idataindex", -1}, {"territory", "idataindex", 3}, {"territory", "nope", 0},
                  {"nosheet", "idataindex", 0}};
    for (auto& c : misses) EXPECT_EQ(s.getXmlAttributeIndexItem(c.sheet, c.column, c.row), "") << c.column << c.row;
    EXPECT_EQ(s.sheetAttributeFind("territory", "idataindex", "99010001"), 0);  // the lower of two rows
    EXPECT_EQ(s.sheetAttributeFind("territory", "idataindex", "99010002"), 1);
    EXPECT_EQ(s.sheetAttributeFind("territory", "idataindex", "99019999"), -1);
    EXPECT_EQ(s.sheetAttributeFind("nosheet", "idataindex", "1"), -1);
    // The key is found in row 0 first, so the answer is that row's 11010002 and not the 11010004
    // of row 2.
    EXPECT_EQ(s.getAttributeFind("territory", "idataindex", "99010001", "iterritoryindex"), "11010002");
    EXPECT_EQ(s.getAttributeFind("territory", "idataindex", "none", "iterritoryindex"), "");
    EXPECT_EQ(s.getAttributeFind("nosheet", "a", "b", "c"), "");
    // These lookups may be used to probe for a value: a miss gives "" or -1 and writes nothing to
    // the log, unlike the lookups in the next test.
    EXPECT_TRUE(log::captured().empty());
}

TEST_F(StoreFixture, UnguardedLookups) {
    readAll();
    auto& s = store();
    EXPECT_TRUE(s.xmlAttributeItemContain("territory", "iterritoryindex", "11010003"));
    // Cells are compared whole. "1101000" is the beginning of every cell in the column and still
    // does not match.
    EXPECT_FALSE(s.xmlAttributeItemContain("territory", "iterritoryindex", "1101000"));
    // This counts columns, not rows: the sheet has three rows but two columns.
    EXPECT_EQ(s.getSheetAttributeCount("territory"), 2);
    EXPECT_EQ(s.getSheetDic("default").at("idiamond"), (shell::SheetColumn{"50"}));
    // A sheet or column the content should hold but does not is a logged content error.
    log::clearCaptured();
    EXPECT_TRUE(s.getSheetAttributeList("territory", "missing").empty());
    EXPECT_TRUE(log::capturedContains("table sheet \"territory\" has no column \"missing\""));
    EXPECT_EQ(s.getSheetAttributeCount("nosheet"), 0);
    EXPECT_TRUE(log::capturedContains("table sheet \"nosheet\" does not exist"));
}

TEST_F(StoreFixture, BundleListSetsVersionAndRegistersNames) {
    readAll();
    EXPECT_EQ(loop.world().settings().getInt("version", -1), 6);
    EXPECT_FALSE(loop.world().settings().dirty());  // saved
    // A second Settings object opens the file itself, which proves that the value reached the disk
    // and not just memory.
    Settings saved;
    saved.open(loop.world().settings().file());
    EXPECT_EQ(saved.getInt("version", -1), 6);
    auto& dic = models::bremto::QDManager::my->prefabDic.assetBundleAssetDic;
    EXPECT_EQ(dic.size(), 6u);
    EXPECT_EQ(dic.at("SkillImage02"), "skillimage");
    EXPECT_EQ(dic.at("13011004"), "weapons");
    EXPECT_EQ(dic.at("Effect03"), "effects");
}

TEST_F(StoreFixture, ContentErrorsNameTheAssetAndReadingGoesOn) {
    loop.writeContent("Resources/Xml/broken.xml", "<s><r><a>1</r></s>");
    loop.writeContent("Resources/Xml/dup.xml", "<s><r><a>first</a></r></s>");
    loop.writeContent("Resources/Xml/more/dup.xml", "<s><r><a>second</a></r></s>");
    loop.writeContent("Resources/Json/bad.json", R"([{"a": "1"},)");
    // A later row that lacks a column of the first rejects the whole sheet, whereas a surplus
    // column, as in "price", is merely ignored.
    loop.writeContent("Resources/Json/short.json", R"([{"a": "1", "b": "2"}, {"a": "3"}])");
    loop.writeContent("Resources/Json/passiveskill.json", R"({"rows": [{"a": "1"}], "version": 1})");
    // The number is beyond the range of a double, whose largest value is about 1.8e308, and is
    // reported as malformed JSON.
    loop.writeContent("Resources/Json/huge.json", R"([{"a": 1e388}])");
    std::string deep = "<s><r><a>";
    // The 100,000 open elements go far past the depth limit of 256. Without such a limit, a reader
    // that recurses per element could exhaust the stack.
    for (int i = 0; i < 100000; ++i) deep += "<e>";
    loop.writeContent("Resources/Xml/deep.xml", deep);
    // Replaces the fixture's bundle list. The version "x" adds nothing to the sum, which becomes
    // 4, but the row's names are still registered. "B" appears in both rows and stays with the
    // first.
    loop.writeContent(kBundleList, R"([{"version": "x", "name": "b1", "objectList": "A^B"},
                                       {"version": "4", "name": "b2", "objectList": "B^C"}])");
    log::clearCaptured();
    readAll();
    auto& s = store();
    // A sheet that fails is left out entirely, with no partial rows, and the remaining sheets are
    // still read.
    for (auto* name : {"broken", "bad", "short", "passiveskill", "huge", "deep"}) EXPECT_FALSE(s.xmlData.contains(name)) << name;
    EXPECT_EQ(s.getXmlAttributeIndexItem("dup", "a", 0), "first");
    EXPECT_EQ(s.getXmlAttributeIndexItem("price", "iprice", 0), "10");
    for (auto* text : {"\"Xml/broken.xml\" cannot be read: malformed XML", "\"Xml/more/dup.xml\"",
                       "\"Json/bad.json\" cannot be read: malformed JSON", "\"Json/short.json\" cannot be read: row 1 lacks",
                       "\"Json/passiveskill.json\" cannot be read", "\"Json/huge.json\" cannot be read: malformed JSON",
                       "\"Xml/deep.xml\" cannot be read: elements nested deeper than 256", "row 0: \"version\" \"x\" is not an integer",
                       "row 1: \"B\" is listed twice; it stays in bundle \"b1\""})
        EXPECT_TRUE(log::capturedContains(text)) << text;
    EXPECT_EQ(models::bremto::QDManager::my->prefabDic.assetBundleAssetDic.at("B"), "b1");
    EXPECT_EQ(models::bremto::QDManager::my->prefabDic.assetBundleAssetDic.at("C"), "b2");
    EXPECT_EQ(loop.world().settings().getInt("version", -1), 4);
}

TEST(Store, MissingBundleListIsLoggedAndStartUpGoesOn) {
    TestLoop loop;
    loop.writeContent("Resources/Xml/default.xml", "<d><r><igold>1</igold></r></d>");
    // Set beforehand so the test can see that a missing list leaves the stored version alone
    // instead of resetting it to 0.
    loop.world().settings().setInt("version", 9);
    log::clearCaptured();
    shell::AutoXmlParser::create(loop.create("UserData"));
    loop.step();
    EXPECT_TRUE(shell::AutoXmlParser::Instance->isInit);
    EXPECT_TRUE(log::capturedContains("asset-bundle list \"Json/ovrin/12_기타/qdprefab\" is missing"));
    EXPECT_EQ(loop.world().settings().getInt("version"), 9);
    EXPECT_EQ(shell::AutoXmlParser::Instance->getXmlAttributeIndexItem("default", "igold", 0), "1");
}

namespace {
template <class W>
W* addWidget(TestLoop& loop, GameObject* parent, const std::string& name) {
    return loop.create(name, parent->transform())->addComponent<W>();
}
}  // namespace

TEST_F(StoreFixture, LoadingPanelShowsTheReading) {
    auto* root = loop.create("GameScene");
    auto* panel = loop.create("JsonLoadingUI", loop.create("UI Root", root->transform())->transform());
    // The panel starts hidden, and the labels and gauge carry old values, so each later check
    // proves that the reading changed them.
    panel->setActive(false);
    auto* nameLabel = addWidget<ui::Label>(loop, panel, "NAME");
    nameLabel->setText("old name");
    auto* status = addWidget<ui::Label>(loop, panel, "Label");
    auto* back = loop.create("gageBack", panel->transform());
    auto* gauge = addWidget<ui::Sprite>(loop, back, "gage");
    gauge->setFillAmount(0.25f);
    auto* percent = addWidget<ui::Label>(loop, back, "P");
    percent->setText("25%");
    log::clearCaptured();

    shell::AutoXmlParser::create(holder);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(nameLabel->text(), "");
    EXPECT_EQ(status->text(), "");
    loop.step();
    // The text says that the login is under way: reading has ended, but the panel stays up for the
    // steps that follow.
    EXPECT_EQ(status->text(), "로그인 중");
    EXPECT_EQ(percent->text(), "");
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 1.0f);
    EXPECT_TRUE(panel->activeSelf());  // the login steps hide it
    // The status went through the version check while the bundle list was read.
    auto lines = log::captured();
    // Gives the first line that contains the text, so "resourcesLoad" finds the start line
    // although the end line contains it too. A missing line gives -1, which fails a comparison
    // that expects it to come later.
    auto at = [&](const std::string& needle) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(needle) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at("resourcesLoad"), at("loading panel: 버전 체크중입니다"));
    EXPECT_LT(at("loading panel: 버전 체크중입니다"), at("loading panel: 로그인 중"));
    EXPECT_LT(at("loading panel: 로그인 중"), at("resourcesLoad end"));
}
