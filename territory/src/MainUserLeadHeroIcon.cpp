/*
 * Sets the icon's sprite from the player's leadCharIndex each time the object is enabled, so a
 * changed lead hero shows after the next enable. Without user data the sprite stays as it is.
 */
#include "territory/MainUserLeadHeroIcon.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Sprite.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

namespace territory {

void MainUserLeadHeroIcon::describe(engine::TypeInfo<MainUserLeadHeroIcon>& t) { t.base<engine::Behaviour>(); }

// The index counts from 0 and the sprite names from 1: index 0 gives "17090" + "1" + "01", which
// is "17090101".
std::string MainUserLeadHeroIcon::spriteFor(int leadCharIndex) { return "17090" + std::to_string(leadCharIndex + 1) + "01"; }

void MainUserLeadHeroIcon::onEnable() {
    const auto& u = shell::UserData::userInfo;
    if (!u) return;
    if (auto* sprite = gameObject()->getComponent<engine::ui::Sprite>()) sprite->setSpriteName(spriteFor(u->leadCharIndex));
    else ELOG_ERROR("content error: the lead hero icon \"{}\" has no sprite", gameObject()->name());
}

}  // namespace territory

ENGINE_DESCRIBED(territory::MainUserLeadHeroIcon)
