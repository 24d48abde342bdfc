/*
 * Drives the shop panel from the tab number held in Charge_Popup, read anew on enabling, so an
 * opener has to set it before showing the panel. Buttons reach Trade and Close by their registered
 * names, and Trade learns what to exchange only from the pressed button's own name.
 */
#include "rewards/ChargeShop.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "server/VelRequests.h"
#include "shell/Charge_Popup.h"


namespace rewards {

void ChargeShop::describe(engine::TypeInfo<ChargeShop>& t) {
    t.base<engine::Behaviour>();
    t.method("Trade", &ChargeShop::Trade);
    t.method("Close", &ChargeShop::Close);
}

void ChargeShop::onEnable() {
    engine::Transform* pages = transform()->find(kPages);
    if (!pages || pages->childCount() == 0) {
        ELOG_ERROR("content error: the shop has no pages under \"{}\"", kPages);
        return;
    }
    int tab = shell::Charge_Popup::tab;
    if (!pages->find(kPagePrefix + std::to_string(tab))) {
        ELOG_ERROR("content error: the shop has no page \"{}{}\"; it opens on its first page", kPagePrefix, tab);
        // Marks the fallback: the loop below then shows the first child whatever its name, and
        // shownTab becomes 0.
        tab = -1;
    }
    for (int i = 0; i < pages->childCount(); ++i) {
        engine::GameObject* page = pages->child(i)->gameObject();
        // Sets the state of all pages, so the one left showing from an earlier opening is hidden.
        page->setActive(tab < 0 ? i == 0 : page->name() == kPagePrefix + std::to_string(tab));
    }
    shownTab = tab < 0 ? 0 : tab;
}

int ChargeShop::goodsOf(const std::string& buttonName) {
    const std::string_view prefix = kGoodsPrefix;
    if (!engine::text::startsWith(buttonName, prefix)) return -1;
    // "Goods7" gives 7, while "GoodsX" and "Goods-2" give -1, which Trade treats as no goods.
    const int n = engine::text::toInt(std::string_view(buttonName).substr(prefix.size()), -1);
    return n >= 0 ? n : -1;
}

void ChargeShop::Trade(engine::GameObject* button) {
    const int goods = button ? goodsOf(button->name()) : -1;
    if (goods < 0) {
        ELOG_ERROR("content error: the shop button \"{}\" names no goods", button ? button->name() : "(none)");
        return;
    }
    server::VelRequests::RequestTrade(goods);
}

void ChargeShop::Close(engine::GameObject*) { gameObject()->setActive(false); }

}  // namespace rewards

ENGINE_DESCRIBED(rewards::ChargeShop)
