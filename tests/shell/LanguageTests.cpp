// Localisation: texts in code, labels and sheet columns follow the device language at each call.
#include "engine/Describe.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/platform/Platform.h"
#include "shell/AutoXmlParser.h"
#include "shell/BlackScreenLoad.h"
#include "shell/LanguageMgr.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::platform::Platform;
using shell::LanguageMgr;

namespace {

// Each test gets its own loop, a fresh platform and a hand-filled sheet store, so no scene or
// content file is needed. The platform is global, which is why it is replaced again in TearDown: a
// language set by one test would otherwise reach the next.
struct Language : ::testing::Test {
    TestLoop loop;

    void SetUp() override {
        Platform::install(std::make_unique<Platform>());
        auto* store = loop.create("Store")->addComponent<shell::AutoXmlParser>();
        shell::AutoXmlParser::Instance = store;
        // A sheet is a set of parallel columns: the same position in each list belongs to one row.
        // The text written in code is the key, so "로그인 중" is found at position 0 of stext_kr and
        // gives "Logging in" from position 0 of stext_en. The empty Japanese cell is deliberate
        // input for the cases below.
        store->xmlData["Text In Code"] = {{"stext_kr", {"로그인 중", "빈 칸"}},
                                          {"stext_jp", {"ログイン中", ""}},
                                          {"stext_en", {"Logging in", "Empty"}}};
        // The wanted label is in the second row, so a lookup that took the first row would return
        // "x" and fail. Unlike the text sheet, this one has a slabel_ch column.
        store->xmlData["Label_Translation"] = {{"slabelname", {"Other_Label", "BlackScreen_Label"}},
                                               {"slabel_ch", {"x", "加载中"}},
                                               {"slabel_jp", {"x", "ロード中"}},
                                               {"slabel_kr", {"x", "로딩 중"}},
                                               {"slabel_en", {"x", "Loading"}}};
    }
    void TearDown() override { Platform::install(std::make_unique<Platform>()); }
};

// Records its enable and disable calls in one shared list.
std::vector<std::string>& calls() {
    // The list outlives each test, so a test clears it before the calls it wants to count.
    static std::vector<std::string> c;
    return c;
}
struct EnableNote : Behaviour {
    static void describe(TypeInfo<EnableNote>& t) { t.base<Behaviour>(); }
    void onEnable() override { calls().push_back(gameObject()->name() + " on"); }
    void onDisable() override { calls().push_back(gameObject()->name() + " off"); }
};

}  // namespace

TEST_F(Language, EachLookupFollowsTheLanguageOfTheMoment) {
    struct Case {
        int language;
        const char* column;    // for the base column "sname"
        const char* inCode;    // "로그인 중"
        const char* emptyJp;   // "빈 칸", whose Japanese cell is empty
        const char* label;     // "BlackScreen_Label"
        const char* tipColumn;
    };
    // Language 6 has its own name column and label column but gets the English in-code text and
    // tip, and 2 gets English everywhere. For 22 the empty cell comes back empty; it does not fall
    // back to the Korean text.
    const Case cases[] = {
        {23, "sname", "로그인 중", "빈 칸", "로딩 중", "loadingtooltip"},
        {22, "snamejpn", "ログイン中", "", "ロード中", "loadingtooltipjpn"},
        {6, "snamech", "Logging in", "Empty", "加载中", "loadingtooltipeng"},
        {10, "snameeng", "Logging in", "Empty", "Loading", "loadingtooltipeng"},
        {2, "snameeng", "Logging in", "Empty", "Loading", "loadingtooltipeng"},
    };
    auto& mgr = LanguageMgr::_Instance();
    EXPECT_EQ(&mgr, &LanguageMgr::Instance());
    // Cleared here so the check after the loop covers the lookups alone: a missing text or label
    // must not log anything.
    log::clearCaptured();
    // One service throughout: only the device language changes between the cases.
    for (const auto& c : cases) {
        Platform::current().setSystemLanguage(c.language);
        EXPECT_EQ(LanguageMgr::currentLanguage(), c.language);
        EXPECT_EQ(mgr.getSheetLanguageString("sname"), c.column) << c.language;
        EXPECT_EQ(mgr.getInCodeLanguageString("로그인 중"), c.inCode) << c.language;
        EXPECT_EQ(mgr.getInCodeLanguageString("빈 칸"), c.emptyJp) << c.language;
        EXPECT_EQ(mgr.getInCodeLanguageString("없는 문장"), "없는 문장") << c.language;
        EXPECT_EQ(mgr.getLabelLanguageString("BlackScreen_Label"), c.label) << c.language;
        EXPECT_EQ(mgr.getLabelLanguageString("Missing_Label"), "") << c.language;
        EXPECT_EQ(shell::BlackScreenLoad::tipColumn(LanguageMgr::currentLanguage()), c.tipColumn) << c.language;
    }
    // front() is evaluated only when the expectation fails, that is when the list has an entry.
    EXPECT_TRUE(log::captured().empty()) << log::captured().front();
}

TEST_F(Language, WithoutTheSheetsTextsShowAsWrittenAndLabelsEmpty) {
    Platform::current().setSystemLanguage(22);
    // Two stages of absence: first the store exists without sheets, then there is no store. Both
    // must give the same answers, the text itself for code and an empty string for labels.
    shell::AutoXmlParser::Instance->xmlData.clear();
    auto& mgr = LanguageMgr::_Instance();
    EXPECT_EQ(mgr.getInCodeLanguageString("로그인 중"), "로그인 중");
    EXPECT_EQ(mgr.getLabelLanguageString("BlackScreen_Label"), "");
    shell::AutoXmlParser::Instance.reset();
    EXPECT_EQ(mgr.getInCodeLanguageString("로그인 중"), "로그인 중");
    EXPECT_EQ(mgr.getLabelLanguageString("BlackScreen_Label"), "");
}

TEST_F(Language, ChangeLanguageSwitchesTheHubAndThenTheOptionsOffAndOn) {
    auto* root = loop.create("GameScene");
    auto* ui = loop.create("UI Root", root->transform());
    // "Option" first in the tree: the order of the refresh is the hub's, then the options'.
    loop.create("Option", ui->transform())->addComponent<EnableNote>();
    auto* mainUi = loop.create("MainUI", ui->transform());
    mainUi->addComponent<EnableNote>();
    loop.create("Other", ui->transform())->addComponent<EnableNote>();
    // Drops whatever was recorded while the tree was built.
    calls().clear();
    LanguageMgr::_Instance().ChangeLanguage();
    EXPECT_EQ(calls(), (std::vector<std::string>{"MainUI off", "MainUI on", "Option off", "Option on"}));
    EXPECT_TRUE(mainUi->activeSelf());

    // Missing objects are passed over.
    loop.world().destroyImmediate(mainUi);
    calls().clear();
    LanguageMgr::_Instance().ChangeLanguage();
    EXPECT_EQ(calls(), (std::vector<std::string>{"Option off", "Option on"}));
    loop.world().destroyImmediate(root);
    calls().clear();
    log::clearCaptured();
    LanguageMgr::_Instance().ChangeLanguage();
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(log::captured().empty());
}

ENGINE_COMPONENT_NAMED(EnableNote, "EnableNoteForTests")
