/*
 * Fills the cards of the castle level table from the sheets and marks each one as reached or still
 * to be bought. Enabling the popup drives it: while the list holds one card, that card serves as
 * the template and the others are copied from it and filled; with more cards, just the part that
 * depends on the player is refreshed. Both paths end in setCastleRequire, which compares a card's
 * row with the player's.
 */
#include "territory/CastleUpdatePopup.h"

#include "territory/CastleRows.h"
#include "HubParts.h"
#include "RowCopy.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/UIAtlasManager.h"
#include "territory/Castle.h"

#include <cstdio>

namespace territory {

namespace {

using hub::inCode;

// Accepts null, so callers can pass the result of a path search unchecked; a missing node is
// logged as "(none)" and the text is dropped.
engine::ui::Label* labelAt(engine::Transform* t) {
    auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    if (!label) ELOG_ERROR("content error: a castle level card has no label at \"{}\"", t ? t->gameObject()->name() : "(none)");
    return label;
}

void setLabel(engine::Transform* t, const std::string& text) {
    if (auto* label = labelAt(t)) label->setText(text);
}

// A cell of the card's row; "" (logged) when the row is missing, as the table store would answer.
std::string cellOr(std::string_view sheet, int64_t key, std::string_view column) {
    return castle::cell(sheet, key, column).value_or("");
}

}  // namespace

void CastleUpdatePopup::describe(engine::TypeInfo<CastleUpdatePopup>& t) {
    t.base<engine::Behaviour>();
    t.method("ButtonTouch", &CastleUpdatePopup::ButtonTouch);
}

void CastleUpdatePopup::onEnable() {
    engine::Transform* list = transform()->find("ScrollView");
    if (!list || list->childCount() == 0) {
        ELOG_ERROR("content error: the castle level table has no card under \"ScrollView\"");
        return;
    }
    // The card count doubles as the mark for "not built yet", so nothing else may add children to
    // the list before the first enable.
    if (list->childCount() == 1) {
        scrollItemSet(list);
        return;
    }
    for (int a = 0; a < kCards && a < list->childCount(); ++a)
        if (list->child(a)->childCount() > 0) setCastleRequire(a + 2, list->child(a)->child(0));
}

// Card 0 is the template itself and is filled in place; later ones are copies named "Castle2",
// "Castle3" and so on. A card with too few children is logged and skipped without stopping the
// rest.
void CastleUpdatePopup::scrollItemSet(engine::Transform* list) {
    engine::Transform* first = list->child(0);
    for (int a = 0; a < kCards; ++a) {
        engine::Transform* card = first;
        if (a > 0) card = copyAlongX(first, a, kCardStep, "Castle" + std::to_string(a + 1));
        if (card->childCount() < 2 || card->child(0)->childCount() < 4) {
            ELOG_ERROR("content error: the castle level card \"{}\" lacks its info block or picture", card->gameObject()->name());
            continue;
        }
        engine::Transform* info = card->child(0);
        const int64_t row = kFirstRow + a;
        const int64_t gate = kFirstGateRow + a;
        setLabel(info->child(0), cellOr("territory", row, "sname"));
        // The hit points come from the gate's row in another sheet, the four limits from the
        // territory row. Values are joined outside inCode, which is handed the fixed fragments
        // alone.
        setLabel(info->child(1), inCode("체력 :") + cellOr("castlegatebuild", gate, "icastlehp") + inCode("\\n병기 Lv") +
                                     cellOr("territory", row, "ifieldlvlimit") + inCode("확장가능\\n성문 Lv") +
                                     cellOr("territory", row, "icastlegatelvlimit") + inCode(" 업그레이드 가능\\n성벽 Lv") +
                                     cellOr("territory", row, "irampartlvlimit") + inCode(" 업그레이드 가능\\n광산 ") +
                                     cellOr("territory", row, "iminelvlimit") + inCode("개 확장가능"));
        setCastleRequire(a + 2, info);
        if (auto* picture = card->child(1)->gameObject()->getComponent<engine::ui::Sprite>()) {
            if (auto* atlases = shell::UIAtlasManager::my.get())
                if (auto atlas = atlases->getAtlas(kAtlas)) picture->setAtlas(atlas);
            // Two digits with a leading zero: a = 0 gives "Castle_01", a = 9 gives "Castle_10".
            char name[16];
            std::snprintf(name, sizeof name, "Castle_%02d", a + 1);
            picture->setSpriteName(name);
        } else {
            ELOG_ERROR("content error: the castle level card \"{}\" has no picture sprite", card->gameObject()->name());
        }
    }
}

// The mark and the requirement block are taken by position (children 2 and 3), but the labels by
// the path "Require/...", so both the order and the names in the card matter. Without a player row
// the card stays as it was.
void CastleUpdatePopup::setCastleRequire(int nIndex, engine::Transform* transInfo) {
    if (!transInfo || transInfo->childCount() < 4) return;
    const int64_t row = castle::kTerritoryBase + 1 + nIndex;
    const auto player = castle::playerRow();
    if (!player) return;
    engine::Transform* mark = transInfo->child(2);
    engine::Transform* require = transInfo->child(3);
    // For nIndex 2 the row is kTerritoryBase + 3: a player on that row or above sees the mark, one
    // on kTerritoryBase + 2 sees the price and conditions.
    if (*player < row) {
        mark->gameObject()->setActive(false);
        require->gameObject()->setActive(true);
        setLabel(transInfo->find("Require/Gold/GLabel"), cellOr("territory", row, "igolduseup"));
        setLabel(transInfo->find("Require/Honor/HLabel"), cellOr("territory", row, "ifamecondition"));
        setLabel(transInfo->find("Require/HPoint/HPLabel"), cellOr("territory", row, "ifamepoint") + inCode("이상"));
    } else {
        mark->gameObject()->setActive(true);
        require->gameObject()->setActive(false);
    }
}

void CastleUpdatePopup::ButtonTouch(engine::GameObject* obj) {
    const std::string name = obj ? obj->name() : "";
    if (name == "Button_Back" || name == "Fillter") gameObject()->setActive(false);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::CastleUpdatePopup)
