/*
 * Switches the hub's count badges. The mail badge is hidden first and lit again only after every
 * check passes, so absent user data or tables leave it dark.
 */
#include "HubBadges.h"

#include "HubParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "shell/AutoXmlParser.h"
#include "shell/ContinentTribute.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "territory/MainUI.h"

namespace territory {

void HubBadges::mail(MainUI& hub) {
    engine::GameObject* badge = hub::child(hub, MainUI::kMailBadge);
    hub::setShown(badge, false);
    const auto& u = shell::UserData::userInfo;
    const auto* store = shell::AutoXmlParser::Instance.get();
    if (!u || !store) return;
    // The result is an index, so 0 already means a tribute is ready.
    if (shell::ContinentTribute::firstCollectable(*u, *store, shell::ContinentTribute::today()) >= 0) hub::setShown(badge, true);
}

void HubBadges::clearOn(engine::GameObject* button) {
    if (auto* badge = button ? button->transform()->find("Record_Count") : nullptr) badge->gameObject()->setActive(false);
}

}  // namespace territory
