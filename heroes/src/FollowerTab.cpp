/*
 * Shows the followers that are free to assign and moves them in and out of the selected hero's
 * slots. refresh rebuilds the list of inventory indices and draws the grid from it, then the
 * slots; touches turn an object's name back into a position in that list or slot bar. The hero
 * comes from the window's own selection, not from this page. Equip changes go through UserInfo,
 * and their callbacks update the home map. The list holds inventory indices, so it must be rebuilt
 * after a change before it is read again.
 */
#include "heroes/FollowerTab.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/LanguageMgr.h"
#include "shell/Lodge.h"
#include "shell/MainScene.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/HomePlacement.h"

#include <algorithm>

namespace heroes {

namespace {

// The number after `prefix` in a name; -1 when the name is not the prefix and a number.
int numberAfter(const std::string& name, const std::string& prefix) {
    // The -1 marks both a foreign prefix and a rest that is no number, so callers need a single
    // check.
    if (!engine::text::startsWith(name, prefix)) return -1;
    return engine::text::toInt(std::string_view(name).substr(prefix.size()), -1);
}

// A null holder or missing label is passed over, so results of find can be handed in unchecked.
void setLabel(engine::Transform* holder, const std::string& text) {
    engine::Transform* t = holder ? holder->find("Label") : nullptr;
    auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    if (label) label->setText(text);
}

void show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->setActive(on);
}

// Looks the name up in the "follower" table by dataindex, in the column for the current language;
// empty while the table store does not exist.
std::string followerName(const shell::Monster& m) {
    auto* store = shell::AutoXmlParser::Instance.get();
    if (!store) return "";
    const std::string column = shell::LanguageMgr::_Instance().getSheetLanguageString("sname");
    return store->getAttributeFind("follower", "idataindex", std::to_string(m.dataindex), column);
}

// The inventory slot of the follower with that record key, -1 when none holds it.
int slotOfKey(const shell::UserInfo& user, const std::string& key) {
    // Inventory entries can be null, so each is tested before its key is compared.
    for (size_t i = 0; i < user.hasMonster.size(); ++i)
        if (user.hasMonster[i] && user.hasMonster[i]->M_key() == key) return static_cast<int>(i);
    return -1;
}

int selectedHero() {
    shell::Lodge* lodge = shell::Lodge::My();
    return lodge ? lodge->selectCharIndex : -1;
}

}  // namespace

void FollowerTab::describe(engine::TypeInfo<FollowerTab>& t) {
    t.base<engine::Behaviour>();
    t.field("rowSpacing", &FollowerTab::rowSpacing);
    t.method("entryTouch", &FollowerTab::entryTouch);
    t.method("slotTouch", &FollowerTab::slotTouch);
}

void FollowerTab::onEnable() {
    // A pick does not outlive the page being hidden and shown again.
    picked = -1;
    refresh();
}

// Returns the row, copying row 1 when the number has none yet. With a spacing of 110, row 3 is
// placed 220 below row 1.
engine::Transform* FollowerTab::row(int number) {
    engine::Transform* grid = transform()->find(kGrid);
    if (!grid) return nullptr;
    const std::string name = kRowPrefix + std::to_string(number);
    if (engine::Transform* r = grid->find(name)) return r;
    engine::Transform* first = grid->find(std::string(kRowPrefix) + "1");
    if (!first) return nullptr;
    engine::GameObject* copy = world().instantiate(*first->gameObject(), grid);
    if (!copy) return nullptr;
    copy->setName(name);
    engine::Vec3 at = first->localPosition();
    at.y -= rowSpacing * static_cast<float>(number - 1);
    copy->transform()->setLocalPosition(at);
    return copy->transform();
}

void FollowerTab::refresh() {
    listed.clear();
    auto* user = shell::UserData::userInfo.get();
    // A useCharIndex of 0 is what marks a follower as following nobody.
    if (user)
        for (size_t i = 0; i < user->hasMonster.size(); ++i)
            if (user->hasMonster[i] && user->hasMonster[i]->useCharIndex == 0) listed.push_back(static_cast<int>(i));
    // A picked follower that is no longer free must not stay picked, or the next slot touch would
    // equip it.
    if (std::find(listed.begin(), listed.end(), picked) == listed.end()) picked = -1;
    if (!transform()->find(kGrid) || !transform()->find(std::string(kGrid) + "/" + kRowPrefix + "1")) {
        ELOG_ERROR("content error: the followers page has no \"{}/{}1\"", kGrid, kRowPrefix);
        return;
    }
    // Rounds up, with at least one row: 0 or 5 followers need 1 row, 6 need (6 + 4) / 5 = 2.
    const int rows = std::max(1, (static_cast<int>(listed.size()) + kPerRow - 1) / kPerRow);
    // Also visits rows left from a longer list, so their entries and the rows themselves are
    // hidden.
    for (int r = 1; r <= rows || transform()->find(std::string(kGrid) + "/" + kRowPrefix + std::to_string(r)); ++r) {
        engine::Transform* rowAt = row(r);
        if (!rowAt) break;
        for (int k = 1; k <= kPerRow; ++k) {
            engine::Transform* entry = rowAt->find(kEntryPrefix + std::to_string(k));
            // Row 2, entry 3 gives (2 - 1) * 5 + 3 - 1 = 7, the eighth follower; entryTouch uses
            // the same formula.
            const size_t at = static_cast<size_t>((r - 1) * kPerRow + k - 1);
            const bool used = at < listed.size();
            show(entry, used);
            // Without player data the list is empty, so no entry is used and user is not
            // dereferenced below.
            if (!used || !entry) continue;
            setLabel(entry, followerName(*user->hasMonster[static_cast<size_t>(listed[at])]));
            show(entry->find("Select"), listed[at] == picked);
        }
        rowAt->gameObject()->setActive(r <= rows);
    }
    drawSlots();
}

engine::Transform* FollowerTab::slotBar() const {
    // The slot bar is looked up from the page's parent, since it stands beside the pages and not
    // inside this one.
    engine::Transform* menu = transform()->parent();
    return menu ? menu->find(kSlots) : nullptr;
}

void FollowerTab::drawSlots() {
    auto* user = shell::UserData::userInfo.get();
    const int hero = selectedHero();
    engine::Transform* bar = slotBar();
    if (!bar) {
        ELOG_ERROR("content error: the hero window has no slot bar \"{}\"", kSlots);
        return;
    }
    for (int k = 0; k < kSlotCount; ++k) {
        // Stays empty for a free slot, an unknown key or no selected hero, which clears the
        // label's old name.
        std::string text;
        if (user && hero >= 0 && hero < static_cast<int>(user->charList.size())) {
            // The hero stores a follower's record key, not its inventory index, so the key is
            // resolved first.
            const int at = slotOfKey(*user, user->charList[static_cast<size_t>(hero)].follwerIndex[static_cast<size_t>(k)]);
            if (at >= 0) text = followerName(*user->hasMonster[static_cast<size_t>(at)]);
        }
        setLabel(bar->find(kSlotPrefix + std::to_string(k)), text);
    }
}

void FollowerTab::entryTouch(engine::GameObject* entry) {
    const int k = entry ? numberAfter(entry->name(), kEntryPrefix) : -1;
    const int r = entry && entry->parent() ? numberAfter(entry->parent()->name(), kRowPrefix) : -1;
    const int at = (r - 1) * kPerRow + k - 1;
    // Names that do not parse give -1 and are rejected here, before the position is used as an
    // index.
    if (k < 1 || k > kPerRow || r < 1 || at >= static_cast<int>(listed.size())) return;
    const int mon = listed[static_cast<size_t>(at)];
    // Touching the picked entry again lets it go.
    picked = picked == mon ? -1 : mon;
    refresh();
}

void FollowerTab::slotTouch(engine::GameObject* slot) {
    auto* user = shell::UserData::userInfo.get();
    const int k = slot ? numberAfter(slot->name(), kSlotPrefix) : -1;
    const int hero = selectedHero();
    if (!user || k < 0 || k >= kSlotCount || hero < 0 || hero >= static_cast<int>(user->charList.size())) return;
    // A non-empty key means the slot is occupied.
    const bool held = !user->charList[static_cast<size_t>(hero)].follwerIndex[static_cast<size_t>(k)].empty();
    const int mon = picked;
    // The old follower is taken off before the new one is put on, so the slot is not equipped
    // twice.
    if (held) takeOff(hero, k);
    if (mon >= 0) putOn(hero, k, mon);
    picked = -1;
    refresh();
}

// Expects a checked hero and a listed, non-null inventory entry, as slotTouch passes them.
void FollowerTab::putOn(int hero, int slot, int monIndex) {
    auto* user = shell::UserData::userInfo.get();
    const int dataIndex = user->hasMonster[static_cast<size_t>(monIndex)]->dataindex;
    const bool lead = hero == user->leadCharIndex;
    // The callback holds copies of the lead flag and data index, so it does not read the inventory
    // again. The home scene is tested when it runs, as it may be gone by then.
    user->monEquip(hero, slot, monIndex, shell::CustomDelegate([lead, dataIndex] {
        if (lead && shell::MainScene::my) territory::HomePlacement::SpawnEquipedFollower(*shell::MainScene::my, dataIndex);
    }));
}

void FollowerTab::takeOff(int hero, int slot) {
    auto* user = shell::UserData::userInfo.get();
    // Copied, so the callback can still name the follower once the slot's own key has changed.
    const std::string key = user->charList[static_cast<size_t>(hero)].follwerIndex[static_cast<size_t>(slot)];
    const int at = slotOfKey(*user, key);
    if (at < 0) {
        ELOG_ERROR("hero window: follower \"{}\" of hero {} has no inventory slot", key, hero);
        return;
    }
    user->monEquipOff(hero, slot, at, shell::CustomDelegate([key] {
        if (shell::MainScene::my) territory::HomePlacement::DespawnUnEquipedFollower(*shell::MainScene::my, key);
    }));
}

}  // namespace heroes

ENGINE_DESCRIBED(heroes::FollowerTab)
