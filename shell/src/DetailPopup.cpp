/*
 * Fills the detail panels for an item, a follower and an enemy monster from the data sheets. Each
 * open method finds its panel under the given root, activates it, then reads cells by data index
 * and writes them to labels and sprites found by path. Rates, growth values and grades are shaped
 * into text by small helpers first. Lookups made through at log a missing part and let the rest of
 * the panel fill in. Panels are reused, so state left by an earlier opening has to be reset.
 */
#include "shell/DetailPopup.h"

#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/ElementColor.h"
#include "shell/Item.h"
#include "shell/LanguageMgr.h"
#include "shell/ModelCopy.h"
#include "shell/Monster.h"
#include "shell/UIAtlasManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tags.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace shell {

namespace {

// Gives cellOf a string that outlives the call, since it returns by reference even when there is
// no store.
const std::string kEmpty;

const std::string& cellOf(const std::string& sheet, const char* key, int index, const std::string& column) {
    auto* store = AutoXmlParser::Instance.get();
    return store ? store->getAttributeFind(sheet, key, std::to_string(index), column) : kEmpty;
}

std::string lang(const char* column) { return LanguageMgr::Instance().getSheetLanguageString(column); }
std::string word(const char* text) { return LanguageMgr::Instance().getInCodeLanguageString(text); }

// The whole text must be consumed by strtod: "12" parses, while "12a" and an empty cell give
// nullopt.
std::optional<double> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

std::string general(double v, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    return text;
}

engine::GameObject* at(engine::Transform& root, const std::string& path) {
    auto* t = root.find(path);
    if (!t) ELOG_ERROR("content error: the detail panel \"{}\" has no \"{}\"", root.gameObject()->name(), path);
    return t ? t->gameObject() : nullptr;
}

// Returns the label so that callers can colour it; the result is null when the path or the
// component is missing, which graded and gradient accept.
engine::ui::Label* label(engine::Transform& root, const std::string& path, const std::string& text) {
    auto* go = at(root, path);
    auto* l = go ? go->getComponent<engine::ui::Label>() : nullptr;
    if (l) l->setText(text);
    return l;
}

engine::ui::Sprite* sprite(engine::Transform& root, const std::string& path) {
    auto* go = at(root, path);
    return go ? go->getComponent<engine::ui::Sprite>() : nullptr;
}

void spriteName(engine::Transform& root, const std::string& path, const std::string& name) {
    if (auto* s = sprite(root, path)) s->setSpriteName(name);
}

void show(engine::Transform& root, const std::string& path, bool on) {
    if (auto* go = at(root, path)) go->setActive(on);
}

constexpr engine::Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

void gradient(engine::ui::Label* l, engine::Color top, engine::Color bottom) {
    if (!l) return;
    l->setApplyGradient(true);
    l->setGradientTop(top);
    l->setGradientBottom(bottom);
}

void graded(engine::ui::Label* l) {
    if (l) DetailPopup::itemLabelColorSetter(*l);
}

// An accessory cell of "-1" shows "0"; others as told.
std::string orZero(const std::string& cell, const std::string& shown) { return cell == "-1" ? "0" : shown; }

// Turns a whole number from 1 to last into a capital letter: "3" gives "C". Fractions, values out
// of range and text that is not a number give an empty string, which callers treat as nothing to
// show.
std::string letter(const std::string& cell, int last) {
    const auto v = number(cell);
    if (!v || *v < 1 || *v > last || *v != static_cast<int>(*v)) return "";
    return std::string(1, static_cast<char>('A' + static_cast<int>(*v) - 1));
}

void elementLine(engine::Transform& main, const std::string& attribute) {
    struct Element {
        const char* cell;
        const char* text;
        engine::Color top, bottom;
    };
    static const Element kElements[] = {
        {"0", "무속성", rgb(255, 255, 255), rgb(160, 160, 160)}, {"1", "암흑", rgb(220, 75, 235), rgb(250, 220, 255)},
        {"2", "화염", rgb(240, 13, 10), rgb(255, 220, 120)},     {"3", "신성", rgb(255, 255, 255), rgb(0, 255, 255)},
        {"4", "대지", rgb(105, 200, 15), rgb(220, 255, 180)},
    };
    const auto v = number(attribute);
    // Cells count elements from 0 but sprite names count from 1, so "2" selects "ElementalEl_3". A
    // cell that is not a number is appended as it stands.
    spriteName(main, "Ele_Mark", "ElementalEl_" + (v ? std::to_string(static_cast<int>(*v) + 1) : attribute));
    for (const Element& e : kElements) {
        // Compares text, not value, so only the exact cells "0" to "4" change the label; with
        // others it keeps its earlier text and colours.
        if (attribute != e.cell) continue;
        gradient(label(main, "LabelSet/element", word(e.text)), e.top, e.bottom);
    }
}

// Clears the star left by an earlier opening. monPopupOpen then turns on the one for the grade,
// while enumyMonPopupOpen leaves them all off.
void hideStars(engine::Transform& main) {
    auto* stars = main.find("Star");
    if (!stars) return;
    for (int i = 0; i < stars->childCount(); ++i) stars->child(i)->gameObject()->setActive(false);
}

// Holds references to the panel and the item, so it must not outlive either. The sheet name is
// chosen once and then used by each cell read.
struct ItemView {
    engine::Transform& popup;
    const Item& item;
    std::string sheet;
    std::string cell(const char* column) const { return cellOf(sheet, "iitemdataindex", item.dataindex, column); }
};

void weaponLines(ItemView& v, engine::Transform& box) {
    // The text has to be set before graded runs, because the colour is picked from the length of
    // the label's current text.
    graded(label(box, "att", v.cell("iatt")));
    label(box, "attup", DetailPopup::growth(v.cell("iatt"), v.item.evolution));
    graded(label(box, "mag", v.cell("iskillamplify")));
    label(box, "magup", DetailPopup::growth(v.cell("iskillamplify"), v.item.evolution));
    label(box, "sub1", v.cell("iattrange"));
    label(box, "sub2", v.cell("iattackspeed"));
    label(box, "sub3", DetailPopup::percent(v.cell("psyncope"), true));
    label(box, "sub4", DetailPopup::percent(v.cell("pcritical"), true));
}

void armourLines(ItemView& v, engine::Transform& box) {
    graded(label(box, "def", v.cell("idef")));
    label(box, "defup", DetailPopup::growth(v.cell("idef"), v.item.evolution));
    graded(label(box, "mdef", v.cell("iskilldef")));
    label(box, "mdefup", DetailPopup::growth(v.cell("iskilldef"), v.item.evolution));
    label(box, "sub1", DetailPopup::percent(v.cell("presist"), true));
    label(box, "sub2", DetailPopup::percent(v.cell("pdodge"), true));
}

void accessoryLines(ItemView& v, engine::Transform& box) {
    // Tests for "-1" before calling percent, as orZero discards the converted text in that case
    // anyway. The line then reads "0" without a percent sign, whereas "0.05" reads "5%".
    auto pct = [&](const char* column) {
        const std::string c = v.cell(column);
        return orZero(c, c == "-1" ? "" : DetailPopup::percent(c, true));
    };
    label(box, "exp", DetailPopup::percent(v.cell("plastattexp"), true));
    label(box, "sub1", orZero(v.cell("iabsoluteatt"), v.cell("iabsoluteatt")));
    label(box, "sub2", pct("pskillamplify"));
    label(box, "sub3", pct("pcritical"));
    label(box, "sub4", orZero(v.cell("iabsolutedef"), v.cell("iabsolutedef")));
    label(box, "sub5", orZero(v.cell("sskilldef"), v.cell("sskilldef")));
    label(box, "sub6", pct("presist"));
}

bool owns(int dataindex) {
    if (!UserData::userInfo) return false;
    for (auto& it : UserData::userInfo->hasItem)
        if (it && it->dataindex == dataindex) return true;
    return false;
}

// Whether the wearer of the item also wears an item of that data index.
bool wearerWears(const Item& item, int dataindex) {
    auto& info = UserData::userInfo;
    // The wearer index counts from 1, so 1 reads charList[0], and 0 or less means that nobody is
    // matched.
    if (!info || item.useCharIndex <= 0 || static_cast<size_t>(item.useCharIndex) > info->charList.size()) return false;
    for (int slot : info->charList[item.useCharIndex - 1].ItemEquip()) {
        // Equipment slots are positions in hasItem; a value outside the list is skipped instead of
        // being used as an index.
        if (slot < 0 || static_cast<size_t>(slot) >= info->hasItem.size()) continue;
        if (info->hasItem[slot] && info->hasItem[slot]->dataindex == dataindex) return true;
    }
    return false;
}

// Shows the partner piece and bonuses of the set an item belongs to. The item's row in "setitem"
// is found through the column for its own kind, and the partner's data index is read from the
// other column of that row. Accessories have no such column, so they get row -1 and the
// "notSetItem" block.
void setBonus(ItemView& v) {
    engine::Transform* block = v.popup.find("setItem");
    if (!block) {
        ELOG_ERROR("content error: the item panel has no \"setItem\"");
        return;
    }
    auto* store = AutoXmlParser::Instance.get();
    const char* own = v.sheet == "arms" ? "iarmdataindex" : v.sheet == "armor" ? "iarmordataindex" : nullptr;
    const int row = own && store ? store->sheetAttributeFind("setitem", own, std::to_string(v.item.dataindex)) : -1;
    show(*block, "info", row >= 0);
    show(*block, "notSetItem", row < 0);
    // Beyond this point the store can't be null, since the row stays -1 without one.
    if (row < 0) return;
    const bool weapon = v.sheet == "arms";
    const std::string& partnerText = store->getXmlAttributeIndexItem("setitem", weapon ? "iarmordataindex" : "iarmdataindex", row);
    // For a weapon the partner is an armour and the other way round, so the sheet and atlas chosen
    // below are the opposite of the item's own.
    const int partner = engine::text::toInt(partnerText);
    const std::string partnerSheet = weapon ? "armor" : "arms";
    if (auto* icon = sprite(*block, "info/ItemIcon_B")) {
        if (UIAtlasManager::my) icon->setAtlas(UIAtlasManager::my->getAtlas(weapon ? "Item_Armor" : "Item_Weapon"));
        icon->setSpriteName(cellOf(partnerSheet, "iitemdataindex", partner, "iiconindex"));
    }
    label(*block, "info/name", cellOf(partnerSheet, "iitemdataindex", partner, lang("sitemname")));
    const std::string attack = DetailPopup::percent(store->getXmlAttributeIndexItem("setitem", "pattbuff", row), false);
    const std::string defence = DetailPopup::percent(store->getXmlAttributeIndexItem("setitem", "pdefbuff", row), false);
    label(*block, "info/infoLabel", word("공격효과 +") + attack + "\n" + word("방어효과 +") + defence);
    const bool owned = owns(partner);
    show(*block, "info/setIconFilter", !owned);
    std::string name = store->getXmlAttributeIndexItem("setitem", lang("ssetitemname"), row);
    // The active mark needs the partner to be worn by the same character as this item. Merely
    // owning it only takes the filter off the icon.
    if (owned && wearerWears(v.item, partner)) name += word("(발동)");
    label(*block, "info/setName", name);
}

}  // namespace

// The first four digits of the data index pick the sheet: 99030012 starts with "9903" and gives
// "armor". An unknown family gives an empty name, which itemPopupOpen takes as no stat box to
// fill.
std::string DetailPopup::itemSheet(int dataindex) {
    const std::string family = std::to_string(dataindex).substr(0, 4);
    if (family == "9902") return "arms";
    if (family == "9903") return "armor";
    if (family == "9904") return "accessary";
    return "";
}

void DetailPopup::fillLimit(Item& item) {
    // A limit that is already set is kept, so repeated calls don't overwrite it.
    if (item.maxEvolutionCount != 0) return;
    const std::string digits = std::to_string(item.dataindex);
    // Only the fourth digit is looked at: 99020015 has '2' there and reads "imax" from "arms". An
    // index shorter than four digits gets a blank and matches no branch.
    const char family = digits.size() > 3 ? digits[3] : ' ';
    if (family == '2' || family == '3')
        item.maxEvolutionCount = engine::text::toInt(cellOf(family == '2' ? "arms" : "armor", "iitemdataindex", item.dataindex, "imax"));
    else if (family == '4')
        item.maxEvolutionCount = 0;
}

// A rate cell is a fraction ("0.05") or, as the battle reads critical chances, a percentage that
// ends in "%" ("5%"); the percentage is shown as written, not multiplied again.
std::string DetailPopup::percent(const std::string& cell, bool single) {
    const bool written = !cell.empty() && cell.back() == '%';
    const auto v = number(written ? cell.substr(0, cell.size() - 1) : cell);
    // An empty cell or a lone "%" ends up here as well, and the caller's label is then blanked.
    if (!v) {
        ELOG_ERROR("detail popup: the cell \"{}\" is not a number", cell);
        return "";
    }
    const double scale = written ? 1.0 : 100.0;
    // The single form multiplies as float and prints seven digits. The other stays in double and
    // prints fifteen, which hides binary rounding: 0.07 * 100 is 7.000000000000001 there but shows
    // as "7%".
    if (single) return general(static_cast<double>(static_cast<float>(*v) * static_cast<float>(scale)), 7) + "%";
    return general(*v * scale, 15) + "%";
}

// Shows the base value times the evolution factor: cell "120" with evolution 0.5 gives "(+60)".
std::string DetailPopup::growth(const std::string& cell, float evolution) {
    const float value = static_cast<float>(engine::text::toInt(cell)) * evolution;
    return "(+" + general(static_cast<double>(value), 7) + ")";
}

void DetailPopup::itemLabelColorSetter(engine::ui::Label& l) {
    size_t characters = 0;
    // Counts UTF-8 characters, not bytes, by skipping continuation bytes of the form 10xxxxxx; a
    // Hangul syllable takes three bytes but counts once.
    for (unsigned char c : l.text())
        if ((c & 0xC0) != 0x80) ++characters;
    // Empty labels and those over seven characters keep whatever gradient they had.
    if (characters == 0 || characters > 7) return;
    // Length stands in for size: "45" gets the first pair of colours, "120" the second, "1200" the
    // third, and five to seven characters the last.
    if (characters <= 2) gradient(&l, rgb(237, 255, 197), rgb(190, 255, 49));
    else if (characters == 3) gradient(&l, rgb(255, 248, 212), rgb(255, 219, 49));
    else if (characters == 4) gradient(&l, rgb(255, 245, 214), rgb(255, 159, 37));
    else gradient(&l, rgb(255, 211, 152), rgb(223, 44, 3));
}

void DetailPopup::itemPopupOpen(engine::Transform& root, const Item& item) {
    engine::GameObject* panel = at(root, "Item_Popup");
    if (!panel) return;
    panel->setActive(true);
    engine::Transform& p = *panel->transform();
    ItemView v{p, item, itemSheet(item.dataindex)};
    const bool accessory = v.sheet == "accessary";
    if (auto* icon = sprite(p, "Icon/ItemIcon_A"); icon && UIAtlasManager::my)
        UIAtlasManager::my->spriteNameToSet(*icon, v.cell("iiconindex"));
    // An accessory counts as element 0 and its attribute column is not read.
    const int element = accessory ? 0 : engine::text::toInt(v.cell("iattribute"));
    label(p, "LabelSet/name", v.cell(lang("sitemname").c_str()));
    static const char* kElementWords[] = {"무속성", "암흑속성", "화염속성", "신성속성", "대지속성"};
    static const engine::Color kElementColours[] = {{0.5f, 0.5f, 0.5f, 1}, ElementColor::Darkness(), ElementColor::Fire(),
                                                     ElementColor::Wind(), ElementColor::Land()};
    std::string type = "(";
    // The same range test guards the word table here and the colour table below; a number outside
    // 0 to 4 adds no word and leaves the label's colour alone.
    if (element >= 0 && element <= 4) type += word(kElementWords[element]);
    if (!accessory) {
        static const char* kUseWords[] = {"전사용", "흑법용", "도적용", "신성용"};
        const std::string use = v.cell("itype");
        type += ", ";
        // Only a single character from '0' to '3' may index the table, so "2" picks the third
        // word.
        if (use.size() == 1 && use[0] >= '0' && use[0] <= '3') type += word(kUseWords[use[0] - '0']);
    }
    if (auto* l = label(p, "LabelSet/type", type + ")"); l && element >= 0 && element <= 4) l->setColor(kElementColours[element]);
    label(p, "LabelSet/starNum", v.cell("iclass"));
    // These sprite names count from 1 too: element 2 uses "PopMarkEl_3".
    spriteName(p, "Icon/EleMark_AA", "PopMarkEl_" + std::to_string(element + 1));
    spriteName(p, "Icon/EleMark_A", "PopMarkEl_" + std::to_string(element + 1));
    // Sets all three boxes each time, since the one shown for the previous item may still be
    // active. An empty sheet name hides them all.
    for (const char* box : {"arms", "armor", "accessary"}) show(p, std::string("LabelSet/") + box, v.sheet == box);
    if (engine::Transform* box = v.sheet.empty() ? nullptr : p.find("LabelSet/" + v.sheet)) {
        if (v.sheet == "arms") weaponLines(v, *box);
        else if (v.sheet == "armor") armourLines(v, *box);
        else accessoryLines(v, *box);
        // Shows count and limit as in "2/5". The limit is taken as stored and fillLimit is not
        // called here, so one that was never filled appears as 0.
        if (!accessory)
            label(*box, "upgradeNumLabel", std::to_string(item.evolutionCount) + "/" + std::to_string(item.maxEvolutionCount));
    }
    setBonus(v);
}

// Replaces the model shown in a panel: makes a copy of the named template, empties the holder,
// then parents, places and activates the copy. The order matters, as the steps below explain.
void DetailPopup::modelDisplay(engine::Transform& panel, const std::string& templateName) {
    engine::Transform* holder = panel.find("Main/CharParent");
    if (!holder) {
        ELOG_ERROR("content error: the panel \"{}\" has no \"Main/CharParent\"", panel.gameObject()->name());
        return;
    }
    engine::World& world = panel.gameObject()->world();
    engine::GameObject* copy = ModelCopy::make(world, templateName, false);
    // Nothing has been removed yet, so when no copy is made the earlier model stays in the holder.
    if (!copy) return;
    // Clamps a negative layer number to layer 0.
    ModelCopy::setLayer(copy->transform(), std::max(0, world.tags().nameToLayer("UI")));
    // Replaces the rotation left by the previous model before the new copy is parented and placed.
    holder->setLocalEulerAngles({0, 180, 0});
    // Goes from last to first so that removing a child does not shift the ones still to be
    // visited.
    for (int i = holder->childCount() - 1; i >= 0; --i) world.destroyImmediate(holder->child(i)->gameObject());
    copy->transform()->setParent(holder, false);
    // The angle that place returns is applied to the holder, while the copy's own rotation is
    // reset to the default.
    const float rotY = ModelCopy::place(*copy);
    holder->setLocalEulerAngles({0, rotY, 0});
    copy->transform()->setLocalRotation({});
    copy->setActive(true);
}

void DetailPopup::monPopupOpen(engine::Transform& root, const Monster& mon) {
    engine::GameObject* panel = at(root, "Fallower_Popup_Cha");
    if (!panel) return;
    panel->setActive(true);
    engine::Transform& p = *panel->transform();
    p.setLocalScale({1, 1, 1});
    p.setLocalPosition({0, 0, 0});
    auto cell = [&](const char* column) { return cellOf("follower", "idataindex", mon.dataindex, column); };
    engine::Transform* main = p.find("Main");
    if (!main) return;
    hideStars(*main);
    // Grades 1 to 5 turn on "Star_A" to "Star_E"; any other cell leaves all stars hidden.
    if (const std::string grade = letter(cell("iclass"), 5); !grade.empty()) show(*main, "Star/Star_" + grade, true);
    modelDisplay(p, cell("iimageindex"));
    label(*main, "LabelSet/Name", cell(lang("sname").c_str()));
    label(*main, "LabelSet/Cost", cell("icommandcost"));
    label(*main, "LabelSet/curEvo", std::to_string(mon.evolutionCount));
    label(*main, "LabelSet/maxEvo", std::to_string(mon.maxEvolutionCount));
    elementLine(*main, cell("iattribute"));
    const std::string type = cell("itype");
    // The sprite letter and the word come from the same number: "3" gives "FllowType_C" here and
    // kTypes[2] below.
    if (const std::string l = letter(type, 6); !l.empty()) spriteName(*main, "Type", "FllowType_" + l);
    static const char* kTypes[] = {"공격형", "회복형", "기술형", "굴착형", "방어형", "마법형"};
    if (type.size() == 1 && type[0] >= '1' && type[0] <= '6') label(*main, "LabelSet/Type", word(kTypes[type[0] - '1']));
    label(*main, "LabelSet/Ability", cell(lang("sabilitydescription").c_str()));
    show(p, "Sub/Icon/cure", type == "2");
    engine::Transform* sub = p.find("Sub/LabelSet");
    // The main block is complete by now, so a missing stats block costs only the figures below.
    if (!sub) return;
    const std::pair<const char*, const char*> stats[] = {{"Hp", "ihp"}, {"Att", "iatt"}, {"Def", "idef"}, {"Mdef", "iskilldef"}};
    // Paired with stats by position, so both lists must keep the same order.
    const char* growths[] = {"addhp", "addatt", "adddef", "addmdef"};
    for (size_t i = 0; i < 4; ++i) {
        label(*sub, stats[i].first, cell(stats[i].second));
        label(*sub, growths[i], growth(cell(stats[i].second), mon.evolution));
    }
    label(*sub, "Range", cell("iattdistance"));
    label(*sub, "AttS", cell("iattspeed"));
    for (auto [name, column] : {std::pair{"Cri", "pcritical"}, {"Agi", "pdodge"}, {"Res", "presistance"}, {"Exp", "pexpbonus"}})
        label(*sub, name, percent(cell(column), false));
}

// Works like monPopupOpen but reads the "normalmob" sheet, and writes no cost, evolution counts or
// growth values.
void DetailPopup::enumyMonPopupOpen(engine::Transform& root, const Monster& mon) {
    engine::GameObject* panel = at(root, "Mon_Popup_Cha");
    if (!panel) return;
    panel->setActive(true);
    engine::Transform& p = *panel->transform();
    auto cell = [&](const char* column) { return cellOf("normalmob", "idataindex", mon.dataindex, column); };
    engine::Transform* main = p.find("Main");
    if (!main) return;
    hideStars(*main);
    modelDisplay(p, cell("iimageindex"));
    label(*main, "LabelSet/Name", cell(lang("smobname").c_str()));
    elementLine(*main, cell("iattribute"));
    const std::string type = cell("itype");
    struct Kind {
        const char* cell;
        const char* text;
        const char* sprite;
    };
    // Type numbers differ from the follower sheet: "3" means sprite F here, but C in monPopupOpen,
    // so the two tables can't be merged.
    for (const Kind& k : {Kind{"1", "공격형", "FllowType_A"}, Kind{"2", "회복형", "FllowType_B"}, Kind{"3", "마법형", "FllowType_F"}}) {
        if (type != k.cell) continue;
        label(*main, "LabelSet/Type", word(k.text));
        spriteName(*main, "Type", k.sprite);
    }
    label(*main, "LabelSet/Ability", cell(lang("sabilitydescription").c_str()));
    show(p, "Sub/Icon/cure", type == "2");
    engine::Transform* sub = p.find("Sub/LabelSet");
    if (!sub) return;
    for (auto [name, column] : {std::pair{"Hp", "ihp"}, {"Att", "iatt"}, {"Def", "idef"}, {"Mdef", "iskilldef"},
                                {"Range", "iattdistance"}, {"AttS", "iattspeed"}})
        label(*sub, name, cell(column));
    for (auto [name, column] : {std::pair{"Cri", "pcritical"}, {"Agi", "pdodge"}, {"Res", "presistance"}})
        label(*sub, name, percent(cell(column), false));
}

}  // namespace shell
