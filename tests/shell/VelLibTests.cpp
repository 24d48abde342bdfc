// The facade utilities: resource refreshes against a scripted server, item grades, the territory
// number, time stamps, layers, name cuts, guide effects, tutorial records and the text clean-up.
#include "shell/VelLib.h"

#include "SheetFixture.h"
#include "shell/Item.h"
#include "shell/ResLabel.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using shell::ResourcesName;
using shell::VelLib;

namespace {

// Each test runs VelLib's static functions against a new TestLoop and a new player state, with one
// scripted reply for whatever is asked. A refresh goes through the server link to scripted(),
// which notes the request and returns the reply; the figures then land in UserData::userInfo and
// in the labels of the bars that are shown. That state belongs to the process, so SetUp sets it up
// and TearDown undoes it. barJson() writes one such bar as scene JSON, with each label starting as
// "-", so that a label nobody redrew can be told from a drawn zero.
std::string barJson(const char* name, bool active) {
    std::string labels;
    for (auto [group, label] : {std::pair{"Gold", "GLabel"}, {"Honor", "FLabel"}, {"Dia", "DLabel"}, {"Ticket", "Label"}})
        labels += std::string(labels.empty() ? "" : ", ") + R"({"name": ")" + group + R"(", "children": [{"name": ")" +
                  label + R"(", "components": [{"type": "ui.Label", "fields": {"text": "-"}}]}]})";
    return std::string(R"({"name": ")") + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "children": [{"name": "ResourceTap", "children": [)" + labels + "]}]}";
}

struct Utilities : ::testing::Test {
    // Static, like the reply, because scripted() is a static function and has no fixture to write
    // to.
    static inline std::vector<std::string> asked;
    static inline std::string reply;
    engine::TestLoop loop;
    // Taken while the fixture is built, before SetUp replaces the player state, so TearDown can
    // put the old one back.
    std::shared_ptr<shell::UserInfo> saved = shell::UserData::userInfo;

    // The path has no influence on the answer, so a wrong request shows up in the asked list and
    // not in the reply.
    static std::string scripted(const std::string& path, shell::ServerLink::Method, const shell::ServerLink::Form& form) {
        std::string line = path;
        for (auto& [k, v] : form) line += " " + k + "=" + v;
        asked.push_back(line);
        return reply;
    }
    void SetUp() override {
        asked.clear();
        // The figures cover different ways of drawing a number: seven digits to be grouped, a zero
        // and a negative value. The buildPoint entry is there to be ignored.
        reply = R"({"gold": 1234567, "honor": 500, "diamond": 0, "statePoint": 3, "skillPoint": 4, "plunderTicket": -2,
                    "buildPoint": 99})";
        shell::ServerLink::install(scripted);
        shell::UserData::userInfo = shell::UserInfo::Create();
        shell::ResLabel::labelUpdate.clear();
    }
    void TearDown() override {
        shell::ServerLink::install(nullptr);
        shell::UserData::userInfo = saved;
        // Tests add handlers that capture their local counters by reference. A handler left in
        // this static list would write to a variable that no longer exists.
        shell::ResLabel::labelUpdate.clear();
        // The sheet test builds its store for this fixture's loop, so the static pointer must not
        // outlast it.
        shell::AutoXmlParser::Instance = nullptr;
    }
    // "GameScene/UI Root/VelUI" with the public bar shown and the altar bar as given.
    void bars(bool altarShown) {
        // The scene has to be written before it is loaded. Each bar keeps its groups in an inner
        // child that is also named ResourceTap, which is why the label paths repeat the name. A
        // test may call this twice to go from a hidden altar bar to a shown one.
        loop.writeContent("scenes/GameScene.json",
                          std::string(R"({"objects": [{"name": "GameScene", "children": [{"name": "UI Root", "children": [
                            {"name": "VelUI", "children": [)") +
                              barJson("ResourceTap", true) + R"(, {"name": "AltarUI", "active": )" +
                              (altarShown ? "true" : "false") + R"(, "children": [)" + barJson("ResourceTap", true) +
                              "]}]}]}]}]}");
        ASSERT_TRUE(loop.world().loadSceneNow("GameScene"));
    }
    // A path that doesn't exist gives "(none)", so a mistyped path can't pass for an untouched
    // "-".
    static std::string label(const std::string& path) {
        auto* t = engine::GameObject::find("GameScene")->transform()->find("UI Root/VelUI/" + path);
        return t ? t->gameObject()->getComponent<engine::ui::Label>()->text() : "(none)";
    }
    static int res(ResourcesName r) { return shell::UserData::userInfo->resourcesGet(r); }
    static inline const std::string kUserPath = std::string("user/info/") + shell::ServerLink::kUserKey;
};

TEST_F(Utilities, APublicRefreshCopiesTheSixFiguresFiresTheLabelsAndRedrawsTheShownBars) {
    bars(false);
    int fired = 0;
    shell::ResLabel::labelUpdate += shell::CustomDelegate([&] { ++fired; });
    // Set to something other than the 99 in the reply, so that a copied value would show.
    shell::UserData::userInfo->resourcesSet(ResourcesName::buildPoint, 7);
    VelLib::ResetPublicResource();
    EXPECT_EQ(asked, (std::vector<std::string>{kUserPath}));
    EXPECT_EQ(res(ResourcesName::gold), 1234567);
    // The names differ between the reply and the player state: "honor" is kept as famePoind,
    // "statePoint" as stPoint and "skillPoint" as skPoint.
    EXPECT_EQ(res(ResourcesName::famePoind), 500);
    EXPECT_EQ(res(ResourcesName::diamond), 0);
    EXPECT_EQ(res(ResourcesName::stPoint), 3);
    EXPECT_EQ(res(ResourcesName::skPoint), 4);
    EXPECT_EQ(res(ResourcesName::plunderTicket), -2);
    EXPECT_EQ(res(ResourcesName::buildPoint), 7);  // not one of the six
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(label("ResourceTap/ResourceTap/Gold/GLabel"), "1,234,567");
    EXPECT_EQ(label("ResourceTap/ResourceTap/Honor/FLabel"), "500");
    EXPECT_EQ(label("ResourceTap/ResourceTap/Dia/DLabel"), "0");
    EXPECT_EQ(label("ResourceTap/ResourceTap/Ticket/Label"), "-2");
    EXPECT_EQ(label("AltarUI/ResourceTap/ResourceTap/Gold/GLabel"), "-");  // hidden: left alone
}

TEST_F(Utilities, TheAltarRefreshSendsNothingWhileItsBarIsHidden) {
    bars(false);
    VelLib::ResetAltarResource();
    EXPECT_TRUE(asked.empty());
    // The reply offers 1234567, so 0 shows that the hidden bar stops the refresh before the player
    // state is touched.
    EXPECT_EQ(res(ResourcesName::gold), 0);

    bars(true);
    VelLib::ResetAltarResource();
    EXPECT_EQ(asked, (std::vector<std::string>{kUserPath}));
    EXPECT_EQ(label("AltarUI/ResourceTap/ResourceTap/Gold/GLabel"), "1,234,567");
    // The public bar is shown as well, yet the altar refresh leaves it alone: each refresh draws
    // its own bar.
    EXPECT_EQ(label("ResourceTap/ResourceTap/Gold/GLabel"), "-");
}

TEST_F(Utilities, AReplyThatIsNoUserRecordChangesNothing) {
    bars(true);
    shell::UserData::userInfo->resourcesSet(ResourcesName::gold, 9);
    int fired = 0;
    shell::ResLabel::labelUpdate += shell::CustomDelegate([&] { ++fired; });
    // In order: nothing, no JSON, an array, a record without plunderTicket, gold as a string, and
    // gold beyond the range of a 32-bit int. The fourth has a usable gold of 1, so gold staying at
    // 9 shows that the reply is checked as a whole before the first figure is copied.
    for (const char* bad : {"", "not json", "[1]", R"({"gold": 1, "honor": 2, "diamond": 3, "statePoint": 4, "skillPoint": 5})",
                            R"({"gold": "1", "honor": 2, "diamond": 3, "statePoint": 4, "skillPoint": 5, "plunderTicket": 6})",
                            R"({"gold": 1e12, "honor": 2, "diamond": 3, "statePoint": 4, "skillPoint": 5, "plunderTicket": 6})"}) {
        reply = bad;
        engine::log::clearCaptured();
        VelLib::ResetPublicResource();
        VelLib::ResetAltarResource();
        EXPECT_EQ(res(ResourcesName::gold), 9) << bad;
        EXPECT_TRUE(engine::log::capturedContains("resource refresh")) << bad;
    }
    // Refused replies don't fire the labels either, so listeners are not told of a change that
    // didn't happen.
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(label("ResourceTap/ResourceTap/Gold/GLabel"), "-");
}

TEST_F(Utilities, ItemGradesComeFromTheFamilysSheetWithOneAsTheFallback) {
    auto& store = shelltest::tableStore(loop);
    // The second row has an empty grade cell, to tell a row without a grade from a row that
    // doesn't exist; both end at "1".
    store.xmlData["arms"] = shelltest::sheetOf({"iitemdataindex", "iclass"}, {{"99020001", "3"}, {"99020002", ""}});
    store.xmlData["armor"] = shelltest::sheetOf({"iitemdataindex", "iclass"}, {{"99030001", "2"}});
    store.xmlData["accessary"] = shelltest::sheetOf({"iitemdataindex", "iclass"}, {{"99040001", "4"}});
    // The first four digits choose the sheet: 9902 is arms, 9903 armor and 9904 accessary. An
    // index of another family, or one too short to have a family, gets "1" without a match.
    const std::pair<const char*, const char*> cases[] = {
        {"99020001", "3"}, {"99030001", "2"}, {"99040001", "4"}, {"99020002", "1"},  // empty cell
        {"99029999", "1"},                                                          // no row
        {"99050001", "1"}, {"990", "1"},    {"", "1"},                              // other families, short
    };
    for (auto [index, grade] : cases) EXPECT_EQ(VelLib::getItemGradeForXmlSheet(index), grade) << index;
    EXPECT_EQ(VelLib::getItemGradeForXmlSheet("armor", "99030001"), "2");
    // The sheet named by the caller counts, not the family in the index: that would lead to armor
    // and give "2".
    EXPECT_EQ(VelLib::getItemGradeForXmlSheet("nosheet", "99030001"), "1");
}

TEST_F(Utilities, TheTerritoryNumberIsTheKeyWithoutItsFamily) {
    // What remains after 9901 is read as a number: 99010012 leaves 0012, so 12. In 990199010007
    // both leading 9901 go, which leaves 7. When nothing or no number remains, or there is no key,
    // the result is -1.
    const std::pair<std::optional<std::string>, int> cases[] = {
        {"99010003", 3}, {"99010012", 12}, {"990199010007", 7}, {"abc", -1}, {"9901", -1}, {std::nullopt, -1},
    };
    for (auto& [key, number] : cases) {
        shell::UserData::userInfo->myTerritoryIndex = key;
        EXPECT_EQ(VelLib::getTerritoryIndex(), number) << key.value_or("(none)");
    }
}

TEST_F(Utilities, TheHourStampIsTwoDigitsEachOfYearMonthDayAndHour) {
    // 09:30 on 5 March 2027 gives 27, 03, 05 and 09, so 27030509; minutes and seconds are dropped.
    // The stamp is a number, so leading zeros vanish: the first hour of 2000 would be 00010100 and
    // comes out as 10100.
    const std::pair<const char*, int64_t> cases[] = {
        {"2027-03-05T09:30:00", 27030509}, {"2026-12-17T18:40:00", 26121718}, {"2000-01-01T00:00:00", 10100},
        {"2099-12-31T23:59:59", 99123123},
    };
    for (auto [date, stamp] : cases) {
        ASSERT_TRUE(loop.clock().setStartDate(date));
        EXPECT_EQ(VelLib::getNowTimeYYMMDD(), stamp) << date;
    }
}

TEST_F(Utilities, TheNowTimeIsTheLocalTimeLessTheLocalTimeOfTheUnixEpoch) {
    const char* before = std::getenv("TZ");
    // Copied before the loop, because setenv() may invalidate the text that getenv() returned.
    // Afterwards the old pointer is only compared with null.
    const std::string savedZone = before ? before : "";
    ASSERT_TRUE(loop.clock().setStartDate("2027-03-05T09:30:00"));
    const int64_t local = loop.clock().nowMillis();
    // These zone strings count hours west of UTC, so "KST-9" lies nine hours east: 9 x 3600 x 1000
    // = 32400000 ms. "EST5" lies five hours west, which gives -18000000.
    for (auto [zone, offset] : {std::pair{"UTC0", 0LL}, {"KST-9", 32400000LL}, {"EST5", -18000000LL}}) {
        setenv("TZ", zone, 1);
        EXPECT_EQ(VelLib::getNowTime(), local - offset) << zone;
    }
    // A zone that was not set before is removed again and not set to an empty text, since the two
    // are not the same to the C library.
    if (before) setenv("TZ", savedZone.c_str(), 1);
    else unsetenv("TZ");
    // Makes the C library take over the restored zone, so later tests don't go on with the last
    // one tried here.
    tzset();
}

TEST_F(Utilities, SetLayerReachesEveryDescendantButNotTheRoot) {
    auto* root = loop.create("Root");
    auto* child = loop.create("Child", root->transform());
    auto* grandchild = loop.create("Grandchild", child->transform());
    auto* second = loop.create("Second", root->transform());
    VelLib::setLayer(root->transform(), 5);
    // A new object is on layer 0, so this shows that the root was not written.
    EXPECT_EQ(root->layer(), 0);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(grandchild->layer(), 5);
    EXPECT_EQ(second->layer(), 5);
    // There is nothing to compare: the check is that a null root is tolerated and the call
    // returns.
    VelLib::setLayer(nullptr, 5);
}

TEST_F(Utilities, HeroAreasAreCPosAndExactlyThreeMoreCharactersAndShortNamesAreNoMatch) {
    // The three characters need not be digits, as "CPos0x2" shows. One matching child is enough,
    // even after one that doesn't match. "CPos0001" has four characters after the prefix and
    // fails, and so does an area without children.
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{"CPos001"}, true}, {{"FPos001", "CPos0x2"}, true}, {{"CPos"}, false},   {{"CPo"}, false},
        {{""}, false},       {{"CPos0001"}, false},          {{"XPos001"}, false}, {{}, false},
    };
    for (auto& [names, expected] : cases) {
        auto* area = loop.create("Char Pos");
        for (const char* n : names) loop.create(n, area->transform());
        EXPECT_EQ(VelLib::isInCPos(area->transform()), expected) << (names.empty() ? "(none)" : names.back());
        loop.world().destroyImmediate(area);
    }
    EXPECT_FALSE(VelLib::isInCPos(nullptr));
}

TEST_F(Utilities, TheCameraClipIsTheFirstWhoseNameAfterNineCharactersIsTheIndex) {
    auto* camera = loop.create("Main Camera");
    auto* ani = camera->addComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.length = 1;
    // "CameraAni" has nine characters, so cutting them leaves "DC_001". "Territory" has exactly
    // nine and leaves nothing, which is why the empty index finds it. "DC" is shorter than the cut
    // and must be passed over, and "OtherAniDC_002" leaves "C_002", so sharing the ending is not
    // enough.
    for (const char* name : {"DC", "Territory", "CameraAniDC_001", "CameraAniDC_002", "OtherAniDC_002"}) ani->addClip(clip, name);
    const std::pair<const char*, const char*> cases[] = {
        {"DC_001", "CameraAniDC_001"}, {"DC_002", "CameraAniDC_002"}, {"DC_003", ""}, {"", "Territory"},
    };
    for (auto [index, clipName] : cases) EXPECT_EQ(VelLib::getTerritoryCameraAniName(ani, index), clipName) << index;
    EXPECT_EQ(VelLib::getTerritoryCameraAniName(nullptr, "DC_001"), "");
}

TEST_F(Utilities, AGuideEffectMovesUnderItsParentAndBackHome) {
    auto* home = loop.create("Home");
    auto* target = loop.create("Target");
    target->transform()->setLocalPosition({10, 20, 0});
    auto* effect = loop.create("Guide", home->transform());
    // Position and rotation are set to something else than the defaults, so the zeros checked
    // after the move prove a reset and not a start value.
    effect->transform()->setLocalPosition({3, 4, 5});
    effect->transform()->setLocalEulerAngles({0, 0, 45});
    // The same object comes back, moved and not copied, so the caller may go on using either
    // pointer. The third argument becomes the scale on all three axes.
    EXPECT_EQ(VelLib::setGuideEffect(target->transform(), effect, 2.5f), effect);
    EXPECT_EQ(effect->transform()->parent(), target->transform());
    EXPECT_EQ(effect->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(effect->transform()->localRotation(), engine::Quat());
    EXPECT_EQ(effect->transform()->localScale(), (engine::Vec3{2.5f, 2.5f, 2.5f}));
    EXPECT_TRUE(effect->activeSelf());
    // The effect is parked, not destroyed: it goes back under its home and is hidden, ready for
    // the next use.
    VelLib::ResetGuideEffect(home->transform(), effect);
    EXPECT_EQ(effect->transform()->parent(), home->transform());
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(Utilities, ARecordedTutorialStepSendsNothingAndANewOneIsSentAddedAndCalledBack) {
    reply = "1";
    // A reference to the live list, so the steps that the calls add can be seen here.
    auto& list = shell::UserData::userInfo->tutorialListInfo;
    list = {"30000"};
    int called = 0;
    // False comes without a callback, so a caller that continues in the callback has to handle the
    // false itself.
    EXPECT_FALSE(VelLib::setTutorialListUpdate("30000", shell::CustomDelegate([&] { ++called; })));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(VelLib::setTutorialListUpdate("220000", shell::CustomDelegate([&] { ++called; })));
    EXPECT_EQ(asked, (std::vector<std::string>{"user/tutorial/update/ index=220000"}));
    EXPECT_EQ(list, (std::vector<std::string>{"30000", "220000"}));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(VelLib::setTutorialListUpdate("230000", nullptr));  // no callback: recorded all the same
    EXPECT_EQ(list.back(), "230000");
}

// Only the server's "1" lists the step and calls back; a refused or empty answer leaves the step
// open (logged), and the next try sends it again.
TEST_F(Utilities, ATutorialStepIsListedOnlyWhenTheServerAnswersOne) {
    struct Case {
        const char* reply;
        bool listed;
    };
    // "11" begins with the accepted answer, so its refusal shows that the whole reply is compared.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"", false}, Case{"11", false}}) {
        SCOPED_TRACE(c.reply);
        reply = c.reply;
        asked.clear();
        engine::log::clearCaptured();
        auto& list = shell::UserData::userInfo->tutorialListInfo;
        list = {"30000"};
        int called = 0;
        EXPECT_EQ(VelLib::setTutorialListUpdate("90000", shell::CustomDelegate([&] { ++called; })), c.listed);
        EXPECT_EQ(list.size() == 2 && list.back() == "90000", c.listed);
        EXPECT_EQ(called, c.listed ? 1 : 0);
        EXPECT_EQ(engine::log::capturedContains("tutorial step 90000: the record was answered"), !c.listed);
        VelLib::setTutorialListUpdate("90000");
        // A listed step is stopped before it is sent, so the second call adds nothing and the
        // count stays at one. A refused step is not in the list and goes out again, which makes
        // two.
        EXPECT_EQ(asked.size(), c.listed ? 1u : 2u);
    }
}

TEST_F(Utilities, ATutorialStepWithoutAPlayerStateSendsNothing) {
    // Nothing has to be put back here, since TearDown restores the saved player state in any case.
    shell::UserData::userInfo = nullptr;
    engine::log::clearCaptured();
    EXPECT_FALSE(VelLib::setTutorialListUpdate("90000"));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(engine::log::capturedContains("tutorial step 90000 recorded without a player state"));
}

TEST(TextCleanUp, SpacesGoUnlessTheTextBeginsWithOne) {
    // The first character decides for the whole text: " AB CD" comes back unchanged, inner space
    // included. Otherwise double and trailing spaces go as well, so "ABCD  EFGH " becomes
    // "ABCDEFGH".
    const std::pair<const char*, const char*> cases[] = {
        {"AB CD EF", "ABCDEF"}, {"ABCD  EFGH ", "ABCDEFGH"}, {" AB CD", " AB CD"}, {"", ""}, {"ABC", "ABC"}, {" ", " "},
    };
    for (auto [text, cleaned] : cases) EXPECT_EQ(VelLib::subGap(text), cleaned) << '"' << text << '"';
}

TEST_F(Utilities, EmptySlotsAndTerritoryScenes) {
    auto& u = *shell::UserData::userInfo;
    // A slot is empty when its pointer is null, and the first such position is returned, here 1
    // and not 2.
    u.hasItem = {std::make_shared<shell::Item>(99020001, 0.f, 0), nullptr, nullptr};
    EXPECT_EQ(VelLib::getItemEmptySlot(), 1);
    u.hasItem = {std::make_shared<shell::Item>(99020001, 0.f, 0)};
    EXPECT_EQ(VelLib::getItemEmptySlot(), 1);  // none empty: the size
    // Nothing was put into the monster list, so the same rule returns its size, 0.
    EXPECT_EQ(VelLib::getMonsterEmptySlot(), 0);
    // The numbers sit at the edges of the bands: 1 and 2 share a scene, as do 3 and 4, and 5 up to
    // 12 share the last one. Numbers outside 1 to 12 have no scene and give an empty name.
    const std::pair<int, const char*> cases[] = {{0, ""},          {1, "11010002"}, {2, "11010002"}, {3, "11010008"},
                                                 {4, "11010008"},  {5, "11010010"}, {12, "11010010"}, {13, ""}};
    for (auto [number, scene] : cases) EXPECT_EQ(VelLib::getTerritorySceneName(number), scene) << number;
}

}  // namespace
