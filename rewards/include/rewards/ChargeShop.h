#pragma once
// The shop panel "UI Root/PopUpUI/Charge" (beside `shell::Charge_Popup`, which holds the tab the
// openers ask for). Each time it is shown it opens that tab: of the pages under "Tabs" it shows
// "Tab<n>" and hides the others (a tab without a page is logged and the first page shows). Its
// goods buttons "Goods5".."Goods12" trade diamonds for gold or honour through the request
// facade's exchange; its close button hides the panel.
#include "engine/Component.h"

#include <string>

namespace rewards {

class ChargeShop : public engine::Behaviour {
public:
    static constexpr const char* kPages = "Tabs";
    static constexpr const char* kPagePrefix = "Tab";
    static constexpr const char* kGoodsPrefix = "Goods";

    static void describe(engine::TypeInfo<ChargeShop>& t);

    void onEnable() override;
    void Trade(engine::GameObject* button);
    void Close(engine::GameObject* button);
    // The goods number of a button's name, -1 when it is not "Goods" and a number.
    static int goodsOf(const std::string& buttonName);

    // The tab shown last.
    int shownTab = -1;
};

}  // namespace rewards
