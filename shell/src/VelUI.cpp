/*
 * Drives the overlay found under "GameScene": a text popup, a prize card popup, and the touches on
 * forge results and result icons. Callers reach the component through My(), and the methods then
 * find their parts by path below its transform. A missing part is mostly logged as a content error
 * and the action is dropped or done in part, so a wrong path in the scene shows up in the log.
 */
#include "shell/VelUI.h"

#include "shell/Forge.h"
#include "shell/IconInfo.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace shell {

engine::Ref<VelUI> VelUI::my;

void VelUI::describe(engine::TypeInfo<VelUI>& t) {
    t.base<engine::Behaviour>();
    t.method("CreateTextPopup", &VelUI::CreateTextPopup);
    t.method("PopupButtonTouch", &VelUI::PopupButtonTouch);
    t.method("ClosePopup", &VelUI::ClosePopup);
    t.method("ForgeResultTouch", &VelUI::ForgeResultTouch);
    t.method("ResultIconTouch", &VelUI::ResultIconTouch);
}

VelUI* VelUI::My() {
    // The found component is kept in `my`, so the scene is searched only while that reference is
    // empty. The result can be null, and callers have to test it.
    if (my) return my.get();
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(kPath) : nullptr;
    if (t) my = t->gameObject()->getComponent<VelUI>();
    if (!my) ELOG_ERROR("content error: no VelUI on \"GameScene/{}\"", kPath);
    return my.get();
}

void VelUI::SetActiveAllChild(engine::Transform* parent, bool on) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) parent->child(i)->gameObject()->setActive(on);
}

std::string VelUI::GetLanguageSub() {
    using engine::platform::Platform;
    switch (UserData::systemLanguage()) {
        case Platform::kChinese: return "ch";
        case Platform::kJapanese: return "jpn";
        // Korean gives an empty string, so it cannot be told from "no suffix"; languages not
        // listed here fall back to "eng".
        case Platform::kKorean: return "";
        default: return "eng";
    }
}

engine::GameObject* VelUI::child(const std::string& path) const {
    auto* t = transform()->find(path);
    if (!t) ELOG_ERROR("content error: the overlay \"{}\" has no \"{}\"", name(), path);
    return t ? t->gameObject() : nullptr;
}

void VelUI::CreateTextPopup(const std::string& text) {
    auto* popup = child(kTextPopup);
    if (!popup) return;
    popup->setActive(true);
    if (auto* label = child(std::string(kTextPopup) + "/Label"))
        if (auto* l = label->getComponent<engine::ui::Label>()) l->setText(text);
}

void VelUI::PopupButtonTouch(engine::GameObject*) {
    if (auto* popup = child(kTextPopup)) popup->setActive(false);
}

void VelUI::OpenEventGachaPopup(const std::string& type, const std::string& title) {
    auto* popup = child(kEventGachaPopup);
    if (!popup) return;
    popup->setActive(true);
    // Hides the cards left from an earlier opening, so only the one named by `type` shows. If that
    // card does not exist, the popup stays open with all its children hidden.
    SetActiveAllChild(popup->transform(), false);
    auto* card = child(std::string(kEventGachaPopup) + "/" + type);
    if (!card) return;
    // The card starts at a tenth of its size, and the tween at the end brings it to full scale
    // over kCardGrowTime. A missing title label is logged but does not stop this.
    card->transform()->setLocalScale(engine::Vec3{0.1f, 0.1f, 0.1f});
    card->setActive(true);
    auto* titleObject = card->transform()->find("Charg_1/Title");
    auto* label = titleObject ? titleObject->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    if (label) label->setText(title);
    else ELOG_ERROR("content error: the prize card \"{}\" has no label \"Charg_1/Title\"", type);
    engine::tween::Args grow;
    grow.amount = engine::Vec3{1, 1, 1};
    grow.time = kCardGrowTime;
    engine::tween::scaleTo(card, grow);
}

void VelUI::ClosePopup() {
    if (auto* popup = child(kEventGachaPopup)) popup->setActive(false);
}

void VelUI::ForgeResultTouch(engine::GameObject* touched) {
    auto* forgeObject = engine::GameObject::find("Forge");
    auto* forge = forgeObject ? forgeObject->getComponent<Forge>() : nullptr;
    if (!forge) {
        ELOG_ERROR("content error: a forge result button was touched without a Forge on the object \"Forge\"");
        return;
    }
    forge->ForgeResultTouch(touched);
}

void VelUI::ResultIconTouch(engine::GameObject* touched) {
    auto* infoObject = touched ? touched->transform()->find("IconInfo") : nullptr;
    auto* info = infoObject ? infoObject->gameObject()->getComponent<IconInfo>() : nullptr;
    if (!info) {
        ELOG_ERROR("content error: the result icon \"{}\" has no IconInfo", touched ? touched->name() : "");
        return;
    }
    // The popup is shared, so marks left on by an earlier result are switched off before it opens
    // for this icon's item.
    if (auto* popup = PublicPopup::My())
        for (const char* mark : {"Item_Popup/Fail", "Item_Popup/Success", "Item_Popup/Great"})
            if (auto* t = popup->transform()->find(mark)) t->gameObject()->setActive(false);
    PublicPopup::itemPublicPopupOpen(info->targetItem);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::VelUI)
