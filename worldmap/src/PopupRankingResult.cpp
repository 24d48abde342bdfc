/*
 * Shows the rewards of a ranking by rank band, for either the fame or the plunder sheet. Enabling
 * the window finds its labels and icons; SetInfo then picks the sheet, writes the player's rank
 * and the range of each band, and selects the player's own band. SelectRank is the one path that
 * changes the selection, whether it comes from SetInfo or from a touch on a band, and it refills
 * the item icon and the currency amounts. Touching the item opens its detail popup.
 */
#include "worldmap/PopupRankingResult.h"

#include "PanelWidgets.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "online/Leaderboard_Mgr.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/PublicPopup.h"

#include <memory>

namespace worldmap {

namespace {

// An absent object is logged here and gives an empty reference, which write() and SetItem pass
// over.
engine::Ref<engine::GameObject> objectAt(engine::Transform* from, const std::string& path) {
    engine::Transform* t = from->find(path);
    if (!t) ELOG_ERROR("content error: the reward table has no \"{}\"", path);
    return engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr);
}

void write(const engine::Ref<engine::GameObject>& label, const std::string& text) {
    auto* l = label ? label->getComponent<engine::ui::Label>() : nullptr;
    if (l) l->setText(text);
}

// A whole number of a cell; a missing or non-numeric cell is a content error (logged) and reads -1.
int number(const std::string& sheet, const char* column, int row) {
    const std::string& cell = panel::cell(sheet, column, row);
    // Since -1 also stands for a bad cell, callers treat it as matching nothing: it is no item
    // kind and no currency kind.
    if (auto n = engine::text::parseInt(cell)) return *n;
    ELOG_ERROR("content error: sheet \"{}\" column \"{}\" row {} is not a number: \"{}\"", sheet, column, row, cell);
    return -1;
}

// The item kinds: icon and sheet with the sheet's key column.
struct ItemKind {
    const char* icon;
    const char* sheet;
    const char* key;
};
// The position in this table is the value of "irewardtype": 0 reads "arms" and shows Icon2, 3
// reads "follower" and shows Icon1. Reordering the rows would change what the sheets mean.
constexpr ItemKind kItemKinds[] = {
    {"Icon2", "arms", "iitemdataindex"},
    {"Icon3", "armor", "iitemdataindex"},
    {"Icon4", "accessary", "iitemdataindex"},
    {"Icon1", "follower", "idataindex"},
};

}  // namespace

void PopupRankingResult::describe(engine::TypeInfo<PopupRankingResult>& t) {
    t.base<engine::Behaviour>();
    t.method("SetInfo", &PopupRankingResult::SetInfo);
    t.method("OnTouch", &PopupRankingResult::OnTouch);
    t.method("OnTouchItem", &PopupRankingResult::OnTouchItem);
    t.method("OnTouchClose", &PopupRankingResult::OnTouchClose);
}

// Has to run before SetInfo, so whoever opens the table must activate it first and send the
// message afterwards.
void PopupRankingResult::onEnable() {
    engine::Transform* root = transform();
    _lbRank = objectAt(root, "RankLabel");
    _lbDia = objectAt(root, "Dia/Label");
    _lbGold = objectAt(root, "Gold/Label");
    _lbHonor = objectAt(root, "Honor/Label");
    _lbPlunderP = objectAt(root, "PlunderP/Label");
    _lbStamina = objectAt(root, "Stmina/Label");
    _objFollower = objectAt(root, "Icon1");
    _objArms = objectAt(root, "Icon2");
    _objArmor = objectAt(root, "Icon3");
    _objAccessary = objectAt(root, "Icon4");
}

// Returns the first band whose maximum is not below the rank, so "rankmax" must rise from row to
// row. With maxima starting 10, 50, 100, rank 30 passes 10 and stops at 50, which is band 1.
int PopupRankingResult::bandOf(const std::string& sheet, int rank) {
    std::array<int, kBands> maxima{};
    for (int i = 0; i < kBands; ++i) maxima[static_cast<size_t>(i)] = number(sheet, "rankmax", i);
    // A rank beyond the last maximum falls back to band 0, the band that SetInfo also selects for
    // an unranked player.
    if (rank > maxima[kBands - 1]) return 0;
    for (int i = 0; i < kBands - 1; ++i)
        if (rank <= maxima[static_cast<size_t>(i)]) return i;
    // Reached when the rank lies above the last but one maximum and not above the last, so the
    // final band needs no test of its own.
    return kBands - 1;
}

void PopupRankingResult::SetInfo(int state) {
    const auto& mgr = online::Leaderboard_Mgr::_Instance();
    // The numbers are page indexes of PopupRanking, sent by its TouchResult: 2 is fame, 3 is
    // plunder.
    const bool plunder = state == 3;
    if (!plunder && state != 2) {
        ELOG_ERROR("reward table: no ranking of page {}", state);
        return;
    }
    _strSheetName = plunder ? "plunderranking" : "fameranking";
    const online::LeaderboardInfo& own = plunder ? mgr.UserPlunderRanking() : mgr.UserRanking();
    int band = 0;
    // Ranks count from 1; anything lower means the player has no entry, and the table opens on
    // band 0.
    if (own.Rank() >= 1) {
        write(_lbRank, panel::text("나의 순위 : ") + std::to_string(own.Rank()) + panel::text(" 위"));
        band = bandOf(_strSheetName, own.Rank());
    } else {
        write(_lbRank, panel::text("나의 순위 : 없음"));
    }
    for (int i = 0; i < kBands; ++i) {
        // The first row without a "rankmin" ends the table. A row with 11 and 50 is labelled
        // "11~50".
        if (panel::cell(_strSheetName, "rankmin", i).empty()) break;
        panel::setText(transform(), _strarrRank[static_cast<size_t>(i)] + "/Label",
                       panel::cell(_strSheetName, "rankmin", i) + "~" + panel::cell(_strSheetName, "rankmax", i));
    }
    // Comes last because it reads the sheet name chosen above.
    SelectRank(band);
}

// Maps the currency kinds 4 to 8 to their labels. Other kinds, including the -1 of an unreadable
// cell, give null and SelectRank then writes nothing.
engine::Ref<engine::GameObject>* PopupRankingResult::currencyLabel(int kind) {
    switch (kind) {
        case 4: return &_lbDia;
        case 5: return &_lbGold;
        case 6: return &_lbHonor;
        case 7: return &_lbPlunderP;
        case 8: return &_lbStamina;
        default: return nullptr;
    }
}

void PopupRankingResult::SelectRank(int nRank) {
    // A band rewrites at most two of the five amounts, so they all go back to "0" first; otherwise
    // amounts of the band selected before would stay.
    for (auto* label : {&_lbDia, &_lbGold, &_lbHonor, &_lbPlunderP, &_lbStamina}) write(*label, "0");
    // Takes the highlight off the old band while _nSelectIdx still names it, and skips this when
    // no valid band was selected.
    if (_nSelectIdx >= 0 && _nSelectIdx < kBands)
        panel::setShown(transform(), _strarrRank[static_cast<size_t>(_nSelectIdx)] + "/Select", false);
    // Must be set before SetItem, which reads the row from this field and not from a parameter.
    _nSelectIdx = nRank;
    if (nRank < 0 || nRank >= kBands) return;
    panel::setShown(transform(), _strarrRank[static_cast<size_t>(nRank)] + "/Select", true);
    SetItem();
    const std::pair<const char*, const char*> rewards[] = {{"irewardtype2", "ireward"}, {"irewardtype3", "ireward2"}};
    for (const auto& [kindColumn, amountColumn] : rewards) {
        auto* label = currencyLabel(number(_strSheetName, kindColumn, nRank));
        if (label) write(*label, std::to_string(number(_strSheetName, amountColumn, nRank)));
    }
}

// Starts from nothing: the lists are emptied and the four icons hidden, then at most one icon is
// shown again for the selected band.
void PopupRankingResult::SetItem() {
    _dicItem.clear();
    _lstObj.clear();
    for (auto* icon : {&_objFollower, &_objArms, &_objArmor, &_objAccessary})
        if (*icon) (*icon)->setActive(false);
    const int kind = number(_strSheetName, "irewardtype", _nSelectIdx);
    const std::string& index = panel::cell(_strSheetName, "irewardindex", _nSelectIdx);
    // An index of "-1" means the band has no item. The kind is checked against the table size
    // before it is used as an index.
    if (kind >= 0 && kind < static_cast<int>(std::size(kItemKinds)) && index != "-1") {
        const ItemKind& k = kItemKinds[kind];
        engine::Transform* icon = transform()->find(k.icon);
        if (icon) {
            icon->gameObject()->setActive(true);
            panel::showSprite(icon->gameObject()->getComponent<engine::ui::Sprite>(), panel::cellFind(k.sheet, k.key, index, "iiconindex"));
            panel::setText(icon, "Label", panel::cellFind(k.sheet, k.key, index, "iclass"));
            // Keyed by the icon object's name, because OnTouchItem only has the touched object's
            // name to search with.
            _dicItem[k.icon] = index;
            _lstObj.emplace_back(icon->gameObject());
        }
    }
    SetItemPosition();
}

void PopupRankingResult::SetItemPosition() {
    // With no item the "none" label takes the place of the icons.
    panel::setShown(transform(), "NoneLabel", _lstObj.empty());
    // Only a single icon is moved, to the "Pos4" marker; this is the case whenever SetItem found
    // an item.
    if (_lstObj.size() != 1 || !_lstObj.front()) return;
    if (engine::Transform* at = transform()->find("IconPos/Pos4")) _lstObj.front()->transform()->setLocalPosition(at->localPosition());
}

// Band buttons are recognised by name. Touching the band that is already selected does nothing,
// which avoids refilling the same contents.
void PopupRankingResult::OnTouch(engine::GameObject* ob) {
    if (!ob) return;
    for (int i = 0; i < kBands; ++i)
        if (ob->name() == _strarrRank[static_cast<size_t>(i)] && i != _nSelectIdx) {
            SelectRank(i);
            return;
        }
}

void PopupRankingResult::OnTouchItem(engine::GameObject* ob) {
    if (!ob) return;
    auto it = _dicItem.find(ob->name());
    // An icon that was not filled for the current band has no entry, so touching it is ignored.
    if (it == _dicItem.end()) return;
    const auto index = engine::text::parseInt(it->second);
    if (!index) return;
    // Icon1 is the follower icon in kItemKinds, so its index opens the monster popup; the other
    // three kinds are items.
    if (ob->name() == "Icon1") shell::PublicPopup::monPublicPopupOpen(std::make_shared<shell::Monster>(*index, 0.0f, 0));
    else shell::PublicPopup::itemPublicPopupOpen(std::make_shared<shell::Item>(*index, 0.0f, 0));
}

void PopupRankingResult::OnTouchClose() { gameObject()->setActive(false); }

}  // namespace worldmap

ENGINE_DESCRIBED(worldmap::PopupRankingResult)
