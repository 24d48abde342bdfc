// The detail popups on the demo root scene's panels: item lines by family, the gradients, the set
// bonus, the strengthening limit, the follower and enemy panels with their model copies and the
// result styles. Sheet rows the cases need are written into the demo's table store.
#include "support/DemoRoad.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/TweenScale.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/DetailPopup.h"
#include "shell/ElementColor.h"
#include "shell/ModelCopy.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"
#include "shell/ResultItemPopup.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using engine::GameObject;
using shell::DetailPopup;
using shell::Item;
using shell::Monster;
using shell::PublicPopup;

namespace {

// Runs the popups on the loaded demo scene. A test adds the sheet rows it needs with `row`, opens
// a popup through `PublicPopup` and reads the result back from the panel's labels, sprites and
// active flags.
struct DetailPopups : testsupport::DemoRoad {
    shell::AutoXmlParser* store = nullptr;

    void SetUp() override {
        DemoRoad::SetUp();
        store = shell::AutoXmlParser::Instance.get();
        ASSERT_NE(store, nullptr);
        // A record that already exists is kept, so a test that depends on certain items or heroes
        // sets them itself.
        if (!shell::UserData::userInfo) shell::UserData::userInfo = shell::UserInfo::Create();
        loop.step();
    }
    // Appends a row to a sheet, empty cells for the columns it does not name.
    void row(const std::string& sheet, const std::map<std::string, std::string>& cells) {
        // A sheet is stored by column, and its columns must stay equally long, since the first one
        // stands for the row count. A column new to the sheet is therefore padded first: in a
        // sheet of 2 rows it gets 2 empty cells, and the second loop then gives it, like the
        // others, its third. Without the padding its value would land in row 0.
        shell::Sheet& s = store->xmlData[sheet];
        size_t rows = s.empty() ? 0 : s.begin()->second.size();
        for (auto& [column, _] : cells) s[column].resize(rows);
        for (auto& [column, values] : s) {
            auto it = cells.find(column);
            values.push_back(it == cells.end() ? "" : it->second);
        }
    }
    // `label`, `text` and `sprite` all look up through here, so their paths start at the panel's
    // name.
    GameObject* go(const std::string& path) { return under("UI Root/PopUpUI/" + path); }
    engine::ui::Label* label(const std::string& path) { return go(path)->getComponent<engine::ui::Label>(); }
    std::string text(const std::string& path) { return label(path)->text(); }
    std::string sprite(const std::string& path) { return go(path)->getComponent<engine::ui::Sprite>()->spriteName(); }
    // The key is built from the index, which lets the set test write the same keys into equipment
    // slots and the slot map by hand. Two items of one index would share a key.
    std::shared_ptr<Item> item(int index, float evolution = 0, int wearer = 0) {
        return std::make_shared<Item>(index, "k:" + std::to_string(index), evolution, wearer);
    }
};

void expectColour(engine::Color c, int r, int g, int b) {
    EXPECT_NEAR(c.r * 255, r, 0.01);
    EXPECT_NEAR(c.g * 255, g, 0.01);
    EXPECT_NEAR(c.b * 255, b, 0.01);
}

}  // namespace

TEST(DetailPopupFormats, PercentGrowthAndFamilies) {
    // A fraction is multiplied by 100; a cell written as a percentage keeps its number; anything
    // else shows nothing and is logged.
    struct Case {
        const char* cell;
        bool single;
        const char* shown;
        size_t errors;
    };
    // "5%" is listed with both values of the flag and shows the same text. "0.123" × 100 is 12.3,
    // so a decimal survives. A lone, doubled or leading percent sign costs one error line each, as
    // do a word and an empty cell.
    const Case cases[] = {
        {"0.15", true, "15%", 0},  {"0.05", false, "5%", 0}, {"0.123", false, "12.3%", 0},
        {"5%", false, "5%", 0},    {"5%", true, "5%", 0},    {"0.5%", true, "0.5%", 0},
        {"12.25%", false, "12.25%", 0}, {"%", false, "", 1}, {"5%%", false, "", 1},
        {"%5", false, "", 1},      {"five", true, "", 1},    {"", false, "", 1},
    };
    for (const Case& c : cases) {
        // Cleared for each cell, so the error count below belongs to that cell alone.
        engine::log::clearCaptured();
        EXPECT_EQ(DetailPopup::percent(c.cell, c.single), c.shown) << '"' << c.cell << '"';
        EXPECT_EQ(engine::log::capturedCount("[error]"), c.errors) << '"' << c.cell << '"';
    }
    // The growth is the cell times the factor, 25 × 1.5 = 37.5. A factor of 0 still gives a text,
    // not an empty line.
    EXPECT_EQ(DetailPopup::growth("25", 1.5f), "(+37.5)");
    EXPECT_EQ(DetailPopup::growth("10", 0), "(+0)");
    // These four indexes differ only in their fourth digit: 2, 3 and 4 lead to a sheet, and 5
    // gives an empty name.
    EXPECT_EQ(DetailPopup::itemSheet(99021001), "arms");
    EXPECT_EQ(DetailPopup::itemSheet(99031001), "armor");
    EXPECT_EQ(DetailPopup::itemSheet(99041001), "accessary");
    EXPECT_EQ(DetailPopup::itemSheet(99051001), "");
    // Kept as written on the 0..1 scale: every element colour is white on screen.
    EXPECT_FLOAT_EQ(shell::ElementColor::Fire().r, 240);
    EXPECT_FLOAT_EQ(shell::ElementColor::Darkness().b, 200);
}

TEST(DetailPopupFormats, GradientByLength) {
    struct Case {
        const char* text;
        int top[3], bottom[3];
    };
    // Texts of 2, 3 and 4 characters have a colour pair each, while 5 and 7 characters share the
    // last one.
    const Case cases[] = {{"12", {237, 255, 197}, {190, 255, 49}}, {"123", {255, 248, 212}, {255, 219, 49}},
                          {"1234", {255, 245, 214}, {255, 159, 37}}, {"12345", {255, 211, 152}, {223, 44, 3}},
                          {"1234567", {255, 211, 152}, {223, 44, 3}}};
    for (const Case& c : cases) {
        engine::ui::Label l;
        l.setText(c.text);
        DetailPopup::itemLabelColorSetter(l);
        expectColour(l.gradientTop(), c.top[0], c.top[1], c.top[2]);
        expectColour(l.gradientBottom(), c.bottom[0], c.bottom[1], c.bottom[2]);
    }
    // Eight characters lie past the last pair, so the label must keep its colours. The expected
    // value is taken from the label itself, which keeps the check independent of the default.
    engine::ui::Label untouched;
    untouched.setText("12345678");
    const engine::Color before = untouched.gradientTop();
    DetailPopup::itemLabelColorSetter(untouched);
    EXPECT_EQ(untouched.gradientTop(), before);
}

TEST_F(DetailPopups, AnAccessoryIsGreyWithoutCountOrSet) {
    // Four cells hold -1, which the lines checked below show as "0", while 0.1 and 0.25 become 10%
    // and 25%. The attribute 3 must not reach the panel: type text and marks keep the look of an
    // item without an element.
    row("accessary", {{"iitemdataindex", "99041777"}, {"sitemname", "반지"}, {"iclass", "2"}, {"iattribute", "3"},
                      {"plastattexp", "0.1"}, {"iabsoluteatt", "-1"}, {"pskillamplify", "-1"}, {"pcritical", "0.25"},
                      {"iabsolutedef", "7"}, {"sskilldef", "-1"}, {"presist", "-1"}, {"iiconindex", "Armor_03"}});
    PublicPopup::itemPublicPopupOpen(item(99041777));
    EXPECT_TRUE(go("Item_Popup")->activeSelf());
    EXPECT_EQ(PublicPopup::My()->curPopupType, shell::PublicPopUpType::item);
    EXPECT_EQ(text("Item_Popup/LabelSet/name"), "반지");
    EXPECT_EQ(text("Item_Popup/LabelSet/type"), "(무속성)");
    EXPECT_EQ(label("Item_Popup/LabelSet/type")->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(sprite("Item_Popup/Icon/EleMark_A"), "PopMarkEl_1");
    EXPECT_EQ(sprite("Item_Popup/Icon/EleMark_AA"), "PopMarkEl_1");
    EXPECT_TRUE(go("Item_Popup/LabelSet/accessary")->activeSelf());
    EXPECT_FALSE(go("Item_Popup/LabelSet/arms")->activeSelf());
    EXPECT_EQ(text("Item_Popup/LabelSet/accessary/exp"), "10%");
    EXPECT_EQ(text("Item_Popup/LabelSet/accessary/sub1"), "0");
    EXPECT_EQ(text("Item_Popup/LabelSet/accessary/sub2"), "0");
    EXPECT_EQ(text("Item_Popup/LabelSet/accessary/sub3"), "25%");
    EXPECT_EQ(text("Item_Popup/LabelSet/accessary/sub4"), "7");
    EXPECT_EQ(text("Item_Popup/LabelSet/accessary/sub6"), "0");
    // The two blocks exclude each other: without a set for this index the details are off and the
    // notice is on.
    EXPECT_FALSE(go("Item_Popup/setItem/info")->activeSelf());
    EXPECT_TRUE(go("Item_Popup/setItem/notSetItem")->activeSelf());
}

TEST_F(DetailPopups, AWeaponsLinesGradientsAndCount) {
    // The two weapons differ only in index and attack. Four digits against five puts the attack
    // label on different gradients.
    for (auto [index, att] : {std::pair{"99021701", "1234"}, {"99021702", "12345"}})
        row("arms", {{"iitemdataindex", index}, {"sitemname", "검"}, {"iclass", "3"}, {"imax", "9"}, {"iattribute", "2"},
                     {"itype", "0"}, {"iatt", att}, {"iskillamplify", "40"}, {"iattrange", "1"}, {"iattackspeed", "30"},
                     {"pcritical", "0.05"}, {"psyncope", "0.15"}, {"iiconindex", "Weapon_01"}});
    // The factor 0.5 gives the growth texts below: 1234 × 0.5 = 617 and 40 × 0.5 = 20.
    auto weapon = item(99021701, 0.5f);
    weapon->evolutionCount = 2;
    PublicPopup::itemPublicPopupOpen(weapon);
    const std::string box = "Item_Popup/LabelSet/arms/";
    EXPECT_EQ(text("Item_Popup/LabelSet/type"), "(화염속성, 전사용)");
    EXPECT_EQ(sprite("Item_Popup/Icon/EleMark_A"), "PopMarkEl_3");
    EXPECT_EQ(text(box + "att"), "1234");
    expectColour(label(box + "att")->gradientTop(), 255, 245, 214);
    expectColour(label(box + "att")->gradientBottom(), 255, 159, 37);
    EXPECT_EQ(text(box + "attup"), "(+617)");
    EXPECT_EQ(text(box + "magup"), "(+20)");
    EXPECT_EQ(text(box + "sub3"), "15%");
    EXPECT_EQ(text(box + "sub4"), "5%");
    EXPECT_EQ(text(box + "upgradeNumLabel"), "2/9");  // the limit filled from "imax"
    // The limit is written into the item itself, so showing an item this way changes the caller's
    // object.
    EXPECT_EQ(weapon->maxEvolutionCount, 9);
    // Opened over the first weapon without closing it, so the same label has to take the new
    // gradient.
    PublicPopup::itemPublicPopupOpen(item(99021702));
    expectColour(label(box + "att")->gradientTop(), 255, 211, 152);
    expectColour(label(box + "att")->gradientBottom(), 223, 44, 3);
}

TEST_F(DetailPopups, TheInventoryOpenerLeavesTheLimitAtZero) {
    // Opened from the inventory list, the weapon gets no limit from its sheet, so the label shows
    // the count 1 over 0. `itemPublicPopupOpen` fills the limit, as the test above shows with
    // "2/9".
    auto weapon = item(99021001);
    weapon->evolutionCount = 1;
    shell::UserData::userInfo->hasItem = {weapon};
    PublicPopup::publicPopupOpen(shell::PublicPopUpType::item, 0);
    EXPECT_EQ(text("Item_Popup/LabelSet/arms/upgradeNumLabel"), "1/0");
}

TEST_F(DetailPopups, TheSetBonusNeedsThePartnerWornByTheSameHero) {
    // The demo's set: sword 99021001 with mail 99031001.
    auto& info = *shell::UserData::userInfo;
    // The third argument is the wearer's number, counted from 1: the sword belongs to
    // `charList[0]` and the mail to `charList[1]`.
    auto sword = item(99021001, 0, 1);
    auto mail = item(99031001, 0, 2);
    info.hasItem = {sword, mail};
    if (!shell::UserData::userSaveData) shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("u", "i", "p", "t");
    // Equipment slots hold keys, and this map gives each key its position in `hasItem`, so the
    // numbers must follow the order of that list.
    shell::UserData::userSaveData->invenItemIndexDic = {{"k:99021001", 0}, {"k:99031001", 1}};
    info.charList.resize(2);
    info.charList[0].ItemEquip_Key() = {"k:99021001", "", "", "", ""};
    info.charList[1].ItemEquip_Key() = {"k:99031001", "", "", "", ""};
    PublicPopup::itemPublicPopupOpen(sword);
    EXPECT_TRUE(go("Item_Popup/setItem/info")->activeSelf());
    EXPECT_FALSE(go("Item_Popup/setItem/notSetItem")->activeSelf());
    // The filter depends on owning the partner, not on who wears it: the mail is in the list, so
    // its icon is clear although the set is not active.
    EXPECT_FALSE(go("Item_Popup/setItem/info/setIconFilter")->activeSelf());
    EXPECT_EQ(text("Item_Popup/setItem/info/setName"), "새벽 수호");
    // The text gives the set's factors as gains: 1.2 on attack reads +20% and 1.5 on defence reads
    // +50%.
    EXPECT_EQ(text("Item_Popup/setItem/info/infoLabel"), "공격효과 +20%\n방어효과 +50%");
    EXPECT_EQ(text("Item_Popup/setItem/info/name"), "새벽의 갑옷");
    auto* icon = go("Item_Popup/setItem/info/ItemIcon_B")->getComponent<engine::ui::Sprite>();
    ASSERT_NE(icon->atlas(), nullptr);
    EXPECT_EQ(icon->atlas()->name(), "Item_Armor");
    EXPECT_EQ(icon->spriteName(), "Armor_01");
    // Worn by the same hero: the set is on.
    mail->useCharIndex = 1;
    info.charList[0].ItemEquip_Key() = {"k:99021001", "k:99031001", "", "", ""};
    PublicPopup::itemPublicPopupOpen(sword);
    EXPECT_EQ(text("Item_Popup/setItem/info/setName"), "새벽 수호(발동)");
    // From the armour's side the partner is the weapon.
    PublicPopup::itemPublicPopupOpen(mail);
    // The same sprite object is read again, because the popup swaps its atlas in place.
    EXPECT_EQ(icon->atlas()->name(), "Item_Weapon");
    // Not owned: the filter shows.
    info.hasItem = {sword};
    PublicPopup::itemPublicPopupOpen(sword);
    EXPECT_TRUE(go("Item_Popup/setItem/info/setIconFilter")->activeSelf());
    EXPECT_EQ(text("Item_Popup/setItem/info/setName"), "새벽 수호");
}

TEST_F(DetailPopups, TheResultItemPopupSwitchesTheRewardLookOn) {
    // The reward look is the ordinary item panel with its result component and scale tween enabled
    // and its `Sprite` child hidden.
    PublicPopup::itemResultItem(item(99021001));
    GameObject* panel = go("Item_Popup");
    EXPECT_TRUE(panel->getComponent<shell::ResultItemPopup>()->enabled());
    EXPECT_FALSE(go("Item_Popup/Sprite")->activeSelf());
    EXPECT_TRUE(panel->getComponent<engine::ui::TweenScale>()->enabled());
}

TEST_F(DetailPopups, AFollowerShowsItsGradeTypeStatsAndOneModel) {
    auto mon = std::make_shared<Monster>(99050002, "m1", 2.0f, 0);
    mon->evolutionCount = 1;
    mon->maxEvolutionCount = 5;
    PublicPopup::monPublicPopupOpen(mon);
    // The second opening has to replace the first one's model. The test runs no frame afterwards,
    // so the old copy must have left the holder by the time the call returns.
    PublicPopup::monPublicPopupOpen(mon);
    const std::string main = "Fallower_Popup_Cha/Main/";
    // All five stars are checked, so one left on beside B would fail as well.
    for (char c = 'A'; c <= 'E'; ++c) EXPECT_EQ(go(main + "Star/Star_" + c)->activeSelf(), c == 'B') << c;
    EXPECT_EQ(sprite(main + "Type"), "FllowType_B");
    EXPECT_EQ(text(main + "LabelSet/Type"), "회복형");
    EXPECT_EQ(sprite(main + "Ele_Mark"), "ElementalEl_4");
    EXPECT_EQ(text(main + "LabelSet/element"), "신성");
    EXPECT_EQ(text(main + "LabelSet/Name"), "빛의 정령");
    EXPECT_EQ(text(main + "LabelSet/curEvo"), "1");
    EXPECT_EQ(text(main + "LabelSet/maxEvo"), "5");
    EXPECT_TRUE(go("Fallower_Popup_Cha/Sub/Icon/cure")->activeSelf());
    EXPECT_EQ(text("Fallower_Popup_Cha/Sub/LabelSet/addatt"), "(+24)");
    EXPECT_EQ(text("Fallower_Popup_Cha/Sub/LabelSet/Agi"), "3%");
    // The demo follower's critical chance is written "3%", as the battle reads it.
    EXPECT_EQ(text("Fallower_Popup_Cha/Sub/LabelSet/Cri"), "3%");
    engine::Transform* holder = go(main + "CharParent")->transform();
    ASSERT_EQ(holder->childCount(), 1);
    GameObject* model = holder->child(0)->gameObject();
    EXPECT_TRUE(model->activeSelf());
    // The copy is only shown, so the components named in `kStripped` must be gone from it.
    for (const char* part : shell::ModelCopy::kStripped) EXPECT_EQ(model->getComponent(part), nullptr) << part;
    std::vector<GameObject*> below;
    for (int i = 0; i < model->transform()->childCount(); ++i) below.push_back(model->transform()->child(i)->gameObject());
    // The layer has to reach the children too, as setting it on one object is not enough for the
    // whole model. Only direct children are checked.
    for (GameObject* g : below) EXPECT_EQ(g->layer(), 5) << g->name();
    // The demo monster's popup settings: scale 0.9, the holder turned 160 degrees.
    EXPECT_FLOAT_EQ(model->transform()->localScale().x, 0.9f);
    EXPECT_NEAR(holder->localEulerAngles().y, 160, 1e-3);
}

TEST_F(DetailPopups, AFollowerAfterTheResultStyleIsBackAtFullSize) {
    auto mon = std::make_shared<Monster>(99050001, "m1", 0.0f, 0);
    // The result style and the ordinary follower popup share one panel, so its position and scale
    // last until another opening sets them. `monPublicPopupOpen` must therefore put back 0 and 1,
    // or a follower opened after a reward would stay raised by 75 and shrunk to 0.8.
    PublicPopup::monResultItem(mon);
    engine::Transform* panel = go("Fallower_Popup_Cha")->transform();
    EXPECT_FLOAT_EQ(panel->localPosition().y, 75);
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.8f);
    // Here the follower's reward differs from the item's, which turns this component on.
    EXPECT_FALSE(panel->gameObject()->getComponent<shell::ResultItemPopup>()->enabled());
    PublicPopup::enumyMonPublicPopupOpen(std::make_shared<Monster>(10010001, "e1", 0.0f, 0));
    EXPECT_FLOAT_EQ(panel->localScale().x, 0.8f);  // the enemy panel is another one
    PublicPopup::monPublicPopupOpen(mon);
    EXPECT_FLOAT_EQ(panel->localPosition().y, 0);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1);
}

TEST_F(DetailPopups, TheEnemyPanelHasNoStarsAndThreeTypes) {
    // The four rows differ only in index and type. Types 1 to 3 have an emblem of their own, and 5
    // stands for a type without one.
    for (auto [index, type] : {std::pair{"10018001", "1"}, {"10018002", "2"}, {"10018003", "3"}, {"10018004", "5"}})
        row("normalmob", {{"idataindex", index}, {"iimageindex", "15011001"}, {"smobname", "적"}, {"iattribute", "1"},
                          {"itype", type}, {"ihp", "10"}, {"pcritical", "0.5"}});
    // The order matters: type 3 comes last, so FllowType_F is what the panel still holds when the
    // enemy of type 5 is opened after the loop.
    const std::pair<int, const char*> cases[] = {{10018001, "FllowType_A"}, {10018002, "FllowType_B"}, {10018003, "FllowType_F"}};
    for (auto [index, expected] : cases) {
        PublicPopup::enumyMonPublicPopupOpen(std::make_shared<Monster>(index, "e", 0.0f, 0));
        EXPECT_EQ(sprite("Mon_Popup_Cha/Main/Type"), expected);
        for (char c = 'A'; c <= 'E'; ++c) EXPECT_FALSE(go(std::string("Mon_Popup_Cha/Main/Star/Star_") + c)->activeSelf());
    }
    // Read while the enemy of type 3, the last of the loop, is showing.
    EXPECT_TRUE(go("Mon_Popup_Cha/Sub/Icon/cure")->activeSelf() == false);
    PublicPopup::enumyMonPublicPopupOpen(std::make_shared<Monster>(10018004, "e", 0.0f, 0));
    EXPECT_EQ(sprite("Mon_Popup_Cha/Main/Type"), "FllowType_F");  // another type leaves it
    EXPECT_EQ(text("Mon_Popup_Cha/Sub/LabelSet/Cri"), "50%");
    // Four enemies were opened in a row, and the holder must still have a single model.
    EXPECT_EQ(go("Mon_Popup_Cha/Main/CharParent")->transform()->childCount(), 1);
}
