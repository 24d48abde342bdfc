/*
 * Runs the popup of one mine line: a grid of owned followers, bottom slots for the miners at work,
 * and a bar of stored gold against capacity. onEnable builds the grid, and setMineInfo fills in
 * the line. A tap on a grid slot is remembered in curSelectedTarget; a tap on a bottom slot then
 * equips that follower or, with nothing selected, releases the miner there. popupHasMonster ties
 * grid places to indexes in the user's follower list: scrollItemSet fills it, GetItemCost reads
 * it, and setRelease clears it when the popup is disabled.
 */
#include "territory/GoldMinePopup.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/LanguageMgr.h"
#include "shell/Mine.h"
#include "shell/Monster.h"
#include "shell/UIAtlasManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/GoldMinePopupItemSlot.h"
#include "territory/GoldMineUI.h"

namespace territory {

namespace {

constexpr const char* kRows = "Scroll View/Scroll ItemParent";
constexpr const char* kBottom = "PopupBottom/BottomItemSlot";
constexpr const char* kIcon = "None_FllowerA";
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Looks up one column of the follower row whose idataindex matches. Without a parser instance the
// result is an empty string, which IsMiner takes as a no.
std::string followerCell(int dataIndex, const char* column) {
    auto* store = shell::AutoXmlParser::Instance.get();
    return store ? store->getAttributeFind("follower", "idataindex", std::to_string(dataIndex), column) : std::string();
}

GoldMinePopupItemSlot* slotOf(engine::Transform* t) { return t ? t->gameObject()->getComponent<GoldMinePopupItemSlot>() : nullptr; }

engine::ui::Sprite* iconOf(engine::Transform* slot) {
    engine::Transform* icon = slot ? slot->find(kIcon) : nullptr;
    return icon ? icon->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
}

void setIcon(engine::Transform* slot, const std::string& atlas, const std::string& sprite) {
    if (auto* icon = iconOf(slot)) {
        icon->setAtlas(atlas);
        icon->setSpriteName(sprite);
    }
}

// The number after `prefix` in the object's name; none when the name has no such ending.
std::optional<int> numberAfter(const engine::GameObject* obj, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. "itemRow12" with the prefix "itemRow" leaves "12" to parse, while "BottomItemSlot1"
    // fails for "itemSlot".
    if (!obj || obj->name().rfind(prefix, 0) != 0) return std::nullopt;
    return engine::text::parseInt(obj->name().substr(prefix.size()));
}

// Finds an owned follower by key with a linear scan that skips null entries. An empty key gives
// null, which setMineInfo relies on when a slot has no key in the list.
std::shared_ptr<shell::Monster> followerWithKey(const std::string& key) {
    auto* user = shell::UserData::userInfo.get();
    if (!user || key.empty()) return nullptr;
    for (const auto& f : user->hasMonster)
        if (f && f->m_key && *f->m_key == key) return f;
    return nullptr;
}

}  // namespace

void GoldMinePopup::describe(engine::TypeInfo<GoldMinePopup>& t) {
    t.base<engine::Behaviour>();
    t.method("ItemSlotTouch", &GoldMinePopup::ItemSlotTouch);
    t.method("BottomItemSlotTouch", &GoldMinePopup::BottomItemSlotTouch);
    t.method("ButtonTouch", &GoldMinePopup::ButtonTouch);
    t.method("LeftButtonTouch", &GoldMinePopup::LeftButtonTouch);
    t.method("RightButtonTouch", &GoldMinePopup::RightButtonTouch);
}

engine::Transform* GoldMinePopup::rowParent() const { return transform()->find(kRows); }

void GoldMinePopup::setLabel(const std::string& path, const std::string& text) {
    engine::Transform* t = transform()->find(path);
    if (auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr) label->setText(text);
}

void GoldMinePopup::show(engine::Transform* parent, const std::string& child, bool on) {
    if (engine::Transform* t = parent ? parent->find(child) : nullptr) t->gameObject()->setActive(on);
}

void GoldMinePopup::onEnable() {
    goldMine = engine::Ref<Gold>(Gold::screen());
    // The popup sits on its screen's panel.
    engine::Transform* ui = transform()->parent();
    mineUI = engine::Ref<GoldMineUI>(ui ? ui->gameObject()->getComponent<GoldMineUI>() : nullptr);
    scrollItemSet();
    curSelectedTarget = engine::Ref<engine::GameObject>();
}

// Releasing here brings the grid back to a single row, the state scrollItemSet requires before it
// builds again on the next enable.
void GoldMinePopup::onDisable() { setRelease(); }

void GoldMinePopup::setMineInfo(const Gold::STMineLine& line) {
    // The copy outlives this call: the touch handlers later take the line number from it.
    mineLine = line;
    setLabel("MineLineName/Label", line.strLineName);
    const int level = line.mine ? line.mine->storageLevel : 0;
    setLabel("StorageLV", shell::LanguageMgr::Instance().getInCodeLanguageString("저장고 (LV") + std::to_string(level) + ")");
    setLineGuage(line);
    for (int i = 1; i <= shell::Mine::kSlots; ++i) {
        engine::Transform* t = transform()->find(kBottom + std::to_string(i));
        GoldMinePopupItemSlot* slot = slotOf(t);
        if (!slot) continue;
        const size_t s = static_cast<size_t>(i - 1);
        // A missing mine or a list shorter than the slot count reads as -1, the same value that
        // marks an empty slot.
        const int index = line.mine && s < line.mine->equipFollowerIndexs.size() ? line.mine->equipFollowerIndexs[s] : -1;
        if (index == -1) {
            slot->MonsterInfo(nullptr);
            setIcon(t, "Public", "ItemIcon_None");
            continue;
        }
        setIcon(t, "IconFllower", followerCell(index, "iiconindex"));
        // The two lists run in parallel: the data index has picked the icon, and the key at the
        // same position finds the follower itself.
        slot->MonsterInfo(followerWithKey(s < line.mine->equipFollowerList.size() ? line.mine->equipFollowerList[s] : ""));
    }
}

void GoldMinePopup::setLineGuage(const Gold::STMineLine& line) {
    engine::Transform* bar = transform()->find("Gold_Bar_Frame/Gold_Bar");
    auto* fill = bar ? bar->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
    if (!goldMine) return;
    // The follower count is reset on a copy, so the caller's line stays unchanged.
    Gold::STMineLine counted = line;
    counted.ResetActiveFollowerCount();
    const std::optional<int64_t> cap = goldMine->capacity(counted);
    const std::string capText = std::to_string(cap.value_or(0));
    // With nobody at work the bar reads zero against the capacity, and the stored gold isn't asked
    // for.
    if (counted.nActiveFollowerCount == 0) {
        setLabel("Gold_Bar_Frame/Label", "0/" + capText);
        if (fill) fill->setFillAmount(0);
        return;
    }
    const int64_t stored = goldMine->storedGold(counted);
    setLabel("Gold_Bar_Frame/Label", std::to_string(stored) + "/" + capText);
    // Dividing as double avoids integer division, which would give 0 for a partly filled store:
    // 250 of 1000 becomes 0.25. A missing or zero capacity gives an empty bar instead of a
    // division by zero.
    if (fill) fill->setFillAmount(cap && *cap > 0 ? static_cast<float>(static_cast<double>(stored) / static_cast<double>(*cap)) : 0.0f);
}

// Decides which grid icons stay white, which may show the Mining mark and which slots
// ItemSlotTouch accepts.
bool GoldMinePopup::IsMiner(const shell::Monster& follower) { return followerCell(follower.dataindex, "itype") == "4"; }

void GoldMinePopup::emptySlot(engine::Transform* t) {
    setIcon(t, "Public", "ItemIcon_None");
    if (auto* slot = slotOf(t)) slot->MonsterInfo(nullptr);
}

void GoldMinePopup::scrollItemSet() {
    auto* user = shell::UserData::userInfo.get();
    popupHasMonster.clear();
    const size_t places = user ? user->hasMonster.size() : 0;
    // A null follower keeps its place as -1, so position i in this list always refers to
    // hasMonster[i]. The padding then completes the last row of five: 7 followers give 10 entries,
    // or more if kMinEntries is higher.
    for (size_t i = 0; i < places; ++i) popupHasMonster.push_back(user->hasMonster[i] ? static_cast<int>(i) : -1);
    while (popupHasMonster.size() % 5 != 0) popupHasMonster.push_back(-1);
    while (popupHasMonster.size() < static_cast<size_t>(kMinEntries)) popupHasMonster.push_back(-1);

    engine::Transform* rows = rowParent();
    // The grid grows from exactly one template row. If copies are still there, the rows stay as
    // they are, although the entry list has already been rebuilt.
    if (!rows || rows->childCount() != 1) return;
    engine::Transform* first = rows->child(0);
    const int rowCount = static_cast<int>(popupHasMonster.size() / 5);
    // Every row of the inventory is drawn, then the empty padding; a copy that draws a lock row
    // puts it after them, so no owned follower is hidden behind it.
    for (int r = 0; r < rowCount + (drawsLockRow ? 1 : 0); ++r) {
        engine::Transform* row = first;
        if (r > 0) {
            // The template has already been filled as row 0 by the time it is copied, so a copy
            // can start with its icons, colours and marks. This is why the slot loop below sets
            // them explicitly for empty slots too.
            engine::GameObject* copy = world().instantiate(*first->gameObject(), rows);
            row = copy->transform();
            row->setParent(rows, false);
            row->setLocalScale(first->localScale());
            row->setLocalRotation(first->localRotation());
            // Rows are stacked downwards from the template: r = 3 lies three steps below it.
            row->setLocalPosition(first->localPosition() + engine::Vec3{0, -kRowStep * static_cast<float>(r), 0});
            // GetItemCost reads the row number back out of this name, counting from 1, so the row
            // at r = 1 has to be called "itemRow2".
            copy->setName("itemRow" + std::to_string(r + 1));
        }
        if (r == rowCount) {
            for (int j = 0; j < 5; ++j) {
                engine::Transform* t = row->find("itemSlot" + std::to_string(j + 1));
                if (!t) continue;
                if (auto* slot = slotOf(t)) slot->MonsterInfo(nullptr);
                // This hides the lock image along with the other children, so the lock has to be
                // shown after the loop.
                for (int c = 0; c < t->childCount(); ++c) t->child(c)->gameObject()->setActive(false);
                show(t, "Lock_FllowerA", true);
            }
            continue;
        }
        for (int j = 0; j < 5; ++j) {
            engine::Transform* t = row->find("itemSlot" + std::to_string(j + 1));
            GoldMinePopupItemSlot* slot = slotOf(t);
            if (!slot) continue;
            show(t, "Lock_FllowerA", false);
            show(t, "Select", false);
            // Five entries make a row: r = 1 and j = 2 read entry 7.
            const int entry = popupHasMonster[static_cast<size_t>(r * 5 + j)];
            const std::shared_ptr<shell::Monster> f =
                entry >= 0 && static_cast<size_t>(entry) < places ? user->hasMonster[static_cast<size_t>(entry)] : nullptr;
            auto* icon = iconOf(t);
            if (!f) {
                emptySlot(t);
                if (icon) icon->setColor(engine::Color::white());
                show(t, "Mining", false);
                show(t, "CostFilter", false);
                continue;
            }
            const std::string sprite = followerCell(f->dataindex, "iiconindex");
            if (icon) {
                // When no atlas is found for the sprite, the icon keeps its current atlas and only
                // the sprite name changes.
                const auto atlas = shell::UIAtlasManager::my ? shell::UIAtlasManager::my->getSpriteAtlasName(sprite) : std::nullopt;
                if (atlas) icon->setAtlas(*atlas);
                icon->setSpriteName(sprite);
            }
            slot->MonsterInfo(f);
            const bool miner = IsMiner(*f);
            if (icon) icon->setColor(miner ? engine::Color::white() : kGrey);
            show(t, "Mining", miner && goldMine && goldMine->IsEquipedFollower(*f));
            show(t, "CostFilter", true);
            // The lookup goes through the names of the slot and its row, so the row must already
            // be named and parented here. A cost of -1, meaning none was found, is displayed as 0.
            const int cost = GetItemCost(t->gameObject());
            engine::Transform* costLabel = t->find("CostFilter/Label");
            if (auto* label = costLabel ? costLabel->gameObject()->getComponent<engine::ui::Label>() : nullptr)
                label->setText(std::to_string(cost < 0 ? 0 : cost));
        }
    }
}

int GoldMinePopup::GetItemCost(engine::GameObject* slot) const {
    const auto column = numberAfter(slot, "itemSlot");
    const auto row = numberAfter(slot && slot->transform()->parent() ? slot->transform()->parent()->gameObject() : nullptr, "itemRow");
    if (!column || !row) return -1;
    // Both numbers start at 1, so this is (row - 1) * 5 + (column - 1) in short form: itemRow2 and
    // itemSlot3 give 10 + 3 - 6 = 7.
    const int at = *row * 5 + *column - 6;
    if (at < 0 || at >= static_cast<int>(popupHasMonster.size())) return -1;
    const int entry = popupHasMonster[static_cast<size_t>(at)];
    auto* user = shell::UserData::userInfo.get();
    // The entry was saved when the grid was built, so it is checked again against the follower
    // list as it is now.
    if (entry < 0 || !user || static_cast<size_t>(entry) >= user->hasMonster.size() || !user->hasMonster[static_cast<size_t>(entry)]) return -1;
    return engine::text::parseInt(followerCell(user->hasMonster[static_cast<size_t>(entry)]->dataindex, "icommandcost")).value_or(-1);
}

void GoldMinePopup::setRelease() {
    ResetTapMark(false);
    curSelectedTarget = engine::Ref<engine::GameObject>();
    // An empty list means there is no built grid to take down, so a repeated call ends here.
    if (popupHasMonster.empty()) return;
    for (int i = 1; i <= shell::Mine::kSlots; ++i) emptySlot(transform()->find(kBottom + std::to_string(i)));
    if (engine::Transform* rows = rowParent()) {
        if (rows->childCount() > 0) {
            // The first row is cleared but kept, because it is the template for the next grid.
            engine::Transform* first = rows->child(0);
            for (int j = 1; j <= 5; ++j) {
                engine::Transform* t = first->find("itemSlot" + std::to_string(j));
                emptySlot(t);
                for (const char* mark : {"Mining", "Select", "CostFilter"}) show(t, mark, false);
            }
        }
        // The copies leave the parent at once, so that a grid built again in the same frame finds
        // only the first row.
        while (rows->childCount() > 1) {
            engine::Transform* row = rows->child(rows->childCount() - 1);
            // Detaching is also what lowers childCount and lets this loop end.
            row->setParent(nullptr);
            world().destroy(row->gameObject());
        }
    }
    popupHasMonster.clear();
}

void GoldMinePopup::ResetTapMark(bool on) {
    for (int i = 1; i <= shell::Mine::kSlots; ++i) {
        engine::Transform* t = transform()->find(kBottom + std::to_string(i));
        GoldMinePopupItemSlot* slot = slotOf(t);
        // Turning the marks on reaches only slots without a follower; turning them off reaches
        // every slot.
        show(t, "Tap", on && slot && !slot->MonsterInfo());
    }
}

// Returns the first grid slot whose follower has this key, or null when there is none, in which
// case setMining does nothing.
engine::GameObject* GoldMinePopup::getItemSlot(const std::string& key) const {
    engine::Transform* rows = rowParent();
    for (int r = 0; rows && r < rows->childCount(); ++r) {
        engine::Transform* row = rows->child(r);
        for (int j = 0; j < row->childCount(); ++j) {
            GoldMinePopupItemSlot* slot = slotOf(row->child(j));
            if (slot && slot->MonsterInfo() && slot->MonsterInfo()->m_key && *slot->MonsterInfo()->m_key == key) return row->child(j)->gameObject();
        }
    }
    return nullptr;
}

void GoldMinePopup::setMining(const std::string& key, bool on) {
    if (engine::GameObject* slot = getItemSlot(key)) show(slot->transform(), "Mining", on);
}

// Empty slots and followers who aren't miners are ignored. Otherwise the first tap selects, a
// second tap on the same slot deselects, and a tap on another slot moves the selection there.
void GoldMinePopup::ItemSlotTouch(engine::GameObject* obj) {
    GoldMinePopupItemSlot* slot = obj ? obj->getComponent<GoldMinePopupItemSlot>() : nullptr;
    if (!slot || !slot->MonsterInfo() || !IsMiner(*slot->MonsterInfo())) return;
    if (!curSelectedTarget) {
        show(obj->transform(), "Select", true);
        curSelectedTarget = engine::Ref<engine::GameObject>(obj);
        ResetTapMark(true);
        return;
    }
    show(curSelectedTarget->transform(), "Select", false);
    if (curSelectedTarget.get() == obj) {
        curSelectedTarget = engine::Ref<engine::GameObject>();
        return;
    }
    curSelectedTarget = engine::Ref<engine::GameObject>(obj);
    show(obj->transform(), "Select", true);
}

void GoldMinePopup::BottomItemSlotTouch(engine::GameObject* obj) {
    GoldMinePopupItemSlot* slot = obj ? obj->getComponent<GoldMinePopupItemSlot>() : nullptr;
    // The number in the name starts at 1. It is used unchanged for the Character child and the
    // miner model, while EquipMiner takes it from 0: BottomItemSlot3 passes 2.
    const auto n = numberAfter(obj, "BottomItemSlot");
    if (!slot || !n || !goldMine) return;
    engine::GameObject* line = goldMine->lineObject(mineLine.nLine);
    engine::Transform* minerSlot = line ? line->transform()->find("Character/" + std::to_string(*n)) : nullptr;
    // With nothing selected, a tap empties the slot: the miner is released, his grid mark goes
    // out, and his model and its holder are removed from view.
    if (!curSelectedTarget) {
        if (const std::shared_ptr<shell::Monster> f = slot->MonsterInfo()) {
            goldMine->ReleaseEquipedMiner(*f);
            if (f->m_key) setMining(*f->m_key, false);
            emptySlot(obj->transform());
            goldMine->DeleteMiner(line, *n);
            if (minerSlot) minerSlot->gameObject()->setActive(false);
        }
        ResetTapMark(false);
        return;
    }
    GoldMinePopupItemSlot* picked = curSelectedTarget->getComponent<GoldMinePopupItemSlot>();
    const std::shared_ptr<shell::Monster> f = picked ? picked->MonsterInfo() : nullptr;
    // Has to be read before the slot is overwritten, since the previous miner is still needed to
    // clear his mark and decide on deleting his model.
    const std::shared_ptr<shell::Monster> before = slot->MonsterInfo();
    // The slots change only once EquipMiner has accepted; if it refuses, the selection stays and
    // just the Tap marks go out.
    if (f && goldMine->EquipMiner(mineLine.nLine, *n - 1, *f)) {
        // The old mark is cleared before the new one is set, so putting the same follower back in
        // his own slot still leaves him marked.
        if (before && before->m_key) setMining(*before->m_key, false);
        slot->MonsterInfo(f);
        if (auto* from = iconOf(curSelectedTarget->transform())) setIcon(obj->transform(), from->atlasName(), from->spriteName());
        if (minerSlot) minerSlot->gameObject()->setActive(true);
        // The miner who worked here leaves with his model, so the new one's takes the holder.
        if (before) goldMine->DeleteMiner(line, *n);
        goldMine->CreateMiner(line, *n, followerCell(f->dataindex, "iimageindex"));
        show(curSelectedTarget->transform(), "Mining", true);
        show(curSelectedTarget->transform(), "Select", false);
        curSelectedTarget = engine::Ref<engine::GameObject>();
    }
    ResetTapMark(false);
}

bool GoldMinePopup::isClose(const engine::GameObject* obj) { return obj && (obj->name() == "BackButton" || obj->name() == "Filter"); }

void GoldMinePopup::ButtonTouch(engine::GameObject* obj) {
    // Deactivating the popup leads to onDisable, which takes the grid down.
    if (isClose(obj)) gameObject()->setActive(false);
}

void GoldMinePopup::LeftButtonTouch(engine::GameObject*) {
    if (goldMine) goldMine->ReOpenPopup(mineLine.nLine - 1);
}

void GoldMinePopup::RightButtonTouch(engine::GameObject*) {
    if (goldMine) goldMine->ReOpenPopup(mineLine.nLine + 1);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::GoldMinePopup)
