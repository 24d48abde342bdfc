/*
 * Opens and closes the shared popup panels below one scene object: text prompts, item and monster
 * details, the charge panel. The text and detail openers fetch the instance, show its root and
 * record the kind in curPopupType; DetailPopup then fills the detail panels. close() goes by that
 * kind to decide which panel to put back and hide, so an opener has to set it first. Button
 * presses arrive in popupButtonEvent, which runs the delegates stored by the latest text prompt.
 */
#include "shell/PublicPopup.h"

#include "shell/DetailPopup.h"
#include "shell/ModelCopy.h"
#include "shell/ResultItemPopup.h"

#include "shell/Charge_Popup.h"
#include "shell/Item.h"
#include "shell/JsonParser.h"
#include "shell/MainScene.h"
#include "shell/Monster.h"
#include "shell/RequestPaths.h"
#include "shell/ServerLink.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"

#include <stdexcept>

namespace shell {

engine::Ref<PublicPopup> PublicPopup::my;

void PublicPopup::describe(engine::TypeInfo<PublicPopup>& t) {
    t.base<UIBase>();
    t.method("popupButtonEvent", &PublicPopup::popupButtonEvent);
    t.method("close", &PublicPopup::close);
    t.method("allClose", &PublicPopup::allClose);
}

// The component is looked up once and kept in my. A failed search is not remembered, so the next
// call searches and logs again. Callers must expect null.
PublicPopup* PublicPopup::My() {
    if (my) return my.get();
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(kPath) : nullptr;
    if (t) my = t->gameObject()->getComponent<PublicPopup>();
    if (!my) ELOG_ERROR("content error: no PublicPopup on \"GameScene/{}\"", kPath);
    return my.get();
}

// The instance with its root object shown, as every opener starts.
PublicPopup* PublicPopup::shown() {
    PublicPopup* p = My();
    if (p) p->gameObject()->setActive(true);
    return p;
}

// The path is relative to this object. A path that is not found is skipped without a log entry, so
// panels may lack some of the parts named here.
void PublicPopup::setChildActive(const std::string& path, bool on) {
    if (auto* t = transform()->find(path)) t->gameObject()->setActive(on);
}

// Leaves the three buttons as they were; okPopupOpen and yesAnoPopupOpen set them after this call.
void PublicPopup::textPopupOpen(const std::string& text, CustomDelegate yes, CustomDelegate no) {
    PublicPopup* p = shown();
    if (!p) return;
    p->curPopupType = PublicPopUpType::text;
    p->setChildActive(kTextPanel, true);
    if (auto* t = p->transform()->find(std::string(kTextPanel) + "/Label"))
        if (auto* label = t->gameObject()->getComponent<engine::ui::Label>()) label->setText(text);
    // Both delegates are replaced on each opening, so an empty one removes the handler of an
    // earlier prompt. They stay stored after the panel closes.
    p->textPopopYesDelegate = std::move(yes);
    p->textPopupNoDelegate = std::move(no);
}

void PublicPopup::okPopupOpen(const std::string& text) { okPopupOpen(text, nullptr, nullptr); }

// The ok delegate goes into the Yes slot, because popupButtonEvent treats the Yes and Ok buttons
// alike.
void PublicPopup::okPopupOpen(const std::string& text, CustomDelegate ok, CustomDelegate no) {
    textPopupOpen(text, std::move(ok), std::move(no));
    if (PublicPopup* p = My()) {
        const std::string panel = std::string(kTextPanel) + "/";
        p->setChildActive(panel + kYes, false);
        p->setChildActive(panel + kNo, false);
        p->setChildActive(panel + kOk, true);
    }
}

void PublicPopup::yesAnoPopupOpen(const std::string& text, CustomDelegate yes, CustomDelegate no) {
    textPopupOpen(text, std::move(yes), std::move(no));
    if (PublicPopup* p = My()) {
        const std::string panel = std::string(kTextPanel) + "/";
        // All three buttons are set, since an earlier okPopupOpen may have left Yes and No hidden
        // and Ok showing.
        p->setChildActive(panel + kYes, true);
        p->setChildActive(panel + kNo, true);
        p->setChildActive(panel + kOk, false);
    }
}

// The player sees text in either case. The log string is written just when the developer setting
// is nonzero; a missing setting counts as 0.
void PublicPopup::errorPopupOpen(const std::string& text, const std::string& log) {
    if (engine::World::current().settings().getInt(kDeveloperBuildKey, 0) != 0) ELOG_INFO("{}", log);
    okPopupOpen(text);
}

void PublicPopup::openDetail(PublicPopUpType type) {
    if (PublicPopup* p = shown()) p->curPopupType = type;
}

void PublicPopup::itemPublicPopupOpen(const std::shared_ptr<Item>& item) {
    openDetail(PublicPopUpType::item);
    if (!item) return;
    DetailPopup::fillLimit(*item);
    if (PublicPopup* p = My()) p->itemPopupOpen(*item);
}

// The reward version of the item popup. The reward look is switched on before the content is
// filled in, and closeDetailPanel takes it off again.
void PublicPopup::itemResultItem(const std::shared_ptr<Item>& item) {
    openDetail(PublicPopUpType::item);
    PublicPopup* p = My();
    if (!p || !item) return;
    p->resultStyle("Item_Popup", true);
    // Its onEnable restarts the panel's scale tween from the beginning.
    if (auto* t = p->transform()->find("Item_Popup"))
        if (auto* r = t->gameObject()->getComponent<ResultItemPopup>()) r->setEnabled(true);
    DetailPopup::fillLimit(*item);
    p->itemPopupOpen(*item);
}

void PublicPopup::monPublicPopupOpen(const std::shared_ptr<Monster>& mon) {
    openDetail(PublicPopUpType::monster);
    if (PublicPopup* p = My(); p && mon) p->monPopupOpen(*mon);
}

void PublicPopup::monResultItem(const std::shared_ptr<Monster>& mon) {
    openDetail(PublicPopUpType::monster);
    PublicPopup* p = My();
    if (!p || !mon) return;
    p->resultStyle("Fallower_Popup_Cha", false);
    engine::Transform* t = p->transform()->find("Fallower_Popup_Cha");
    // ResultItemPopup is kept off here because its onEnable would start the scale tween, which
    // works against the fixed scale set below.
    if (t)
        if (auto* r = t->gameObject()->getComponent<ResultItemPopup>()) r->setEnabled(false);
    p->monPopupOpen(*mon);
    if (!t) return;
    // The tween goes off and the placement is written after monPopupOpen, so that 0.8 is the last
    // scale set here and no running tween replaces it.
    if (auto* s = t->gameObject()->getComponent<engine::ui::TweenScale>()) s->setEnabled(false);
    t->setLocalPosition({0, 75, 0});
    t->setLocalScale({0.8f, 0.8f, 1});
}

void PublicPopup::enumyMonPublicPopupOpen(const std::shared_ptr<Monster>& mon) {
    openDetail(PublicPopUpType::monster);
    if (PublicPopup* p = My(); p && mon) p->enumyMonPopupOpen(*mon);
}

// The reward look of a panel: its controller on (and its scale tween for the item), the plain
// frame "Sprite" and the three flares hidden.
void PublicPopup::resultStyle(const std::string& panel, bool withTween) {
    auto* t = transform()->find(panel);
    if (!t) return;
    auto* g = t->gameObject();
    if (auto* a = g->getComponent<engine::Animator>()) a->setEnabled(true);
    if (withTween)
        if (auto* s = g->getComponent<engine::ui::TweenScale>()) s->setEnabled(true);
    setChildActive(panel + "/Sprite", false);
    for (const char* flare : {"/Flare01", "/Flare02", "/Flare03"}) setChildActive(panel + flare, false);
}

// Sets the type itself, so close() finds the item panel even when this is called directly.
void PublicPopup::itemPopupOpen(const Item& item) {
    curPopupType = PublicPopUpType::item;
    DetailPopup::itemPopupOpen(*transform(), item);
}

// Does not set curPopupType; the static openers above do that through openDetail before they call
// it.
void PublicPopup::monPopupOpen(const Monster& mon) { DetailPopup::monPopupOpen(*transform(), mon); }

void PublicPopup::enumyMonPopupOpen(const Monster& mon) { DetailPopup::enumyMonPopupOpen(*transform(), mon); }

void PublicPopup::itemLabelColorSetter(engine::ui::Label& label) { DetailPopup::itemLabelColorSetter(label); }

void PublicPopup::setLayer(engine::GameObject* go, int layer) {
    if (go) ModelCopy::setLayer(go->transform(), layer);
}

// The delegate is added to those already waiting, and all of them run at the next close(),
// whatever type of popup that closes.
void PublicPopup::monPublicPopupOpen(const std::shared_ptr<Monster>& mon, CustomDelegate closeEventDel) {
    if (PublicPopup* p = My()) p->publicPopupDelegate += closeEventDel;
    monPublicPopupOpen(mon);
}

// The index counts for items and monsters alone; other types just show the root and record the
// type. A bad index or an empty slot is logged and opens nothing.
void PublicPopup::publicPopupOpen(PublicPopUpType type, int inventoryIndex) {
    auto& info = UserData::userInfo;
    if (type == PublicPopUpType::item || type == PublicPopUpType::monster) {
        // Missing user data gives a count of 0, so no index passes the range test and info is not
        // dereferenced below. With 3 items, index 2 is the last one accepted.
        const size_t count = !info ? 0 : type == PublicPopUpType::item ? info->hasItem.size() : info->hasMonster.size();
        const bool filled = inventoryIndex >= 0 && static_cast<size_t>(inventoryIndex) < count &&
                            (type == PublicPopUpType::item ? info->hasItem[inventoryIndex] != nullptr
                                                           : info->hasMonster[inventoryIndex] != nullptr);
        if (!filled) {
            ELOG_ERROR("detail popup: inventory slot {} of {} holds nothing", inventoryIndex, count);
            return;
        }
        if (type == PublicPopUpType::item) {
            openDetail(PublicPopUpType::item);
            if (PublicPopup* p = My()) p->itemPopupOpen(*info->hasItem[inventoryIndex]);
        } else {
            monPublicPopupOpen(info->hasMonster[inventoryIndex]);
        }
        return;
    }
    openDetail(type);
}

void PublicPopup::chargePopupOpen(int tab) {
    // The tab is stored before the panel is activated, so code that runs on activation already
    // reads the new value. curPopupType stays as it was, as close() has no case for this panel.
    Charge_Popup::tab = tab;
    if (PublicPopup* p = shown()) p->setChildActive("Charge", true);
}

// Reserves the review popup when the server's record has no lastReviewTime. The flag is set here
// but not cleared, and a reply that cannot be read leaves it alone.
void PublicPopup::ReservReviewPopupOpen() {
    PublicPopup* p = My();
    if (!p || !p->transform()->find("Review_Popup")) return;
    const std::string reply = ServerLink::request(requestpath::kReviewLoad, ServerLink::Method::GET);
    engine::Json record;
    try {
        record = JsonParser::jsonReader(reply);
    } catch (const std::invalid_argument& e) {
        ELOG_ERROR("review reservation: the reply \"{}\" cannot be read: {}", reply, e.what());
        return;
    }
    // A reply that is not an object cannot tell whether a review time is stored, so it must not
    // lead to a reservation.
    if (!record.is_object()) {
        ELOG_ERROR("review reservation: the reply \"{}\" is not a JSON object; nothing is reserved", reply);
        return;
    }
    if (!record.contains("lastReviewTime")) MainScene::m_bIsReservdReviewPopup = true;
}

// Reverses resultStyle before hiding the panel, so the next plain opening does not inherit the
// reward look. The result marks are hidden for the item panel alone.
void PublicPopup::closeDetailPanel(const std::string& panel, bool withResultMarks) {
    auto* t = transform()->find(panel);
    if (!t) return;
    auto* g = t->gameObject();
    if (auto* a = g->getComponent<engine::Animator>()) a->setEnabled(false);
    if (auto* s = g->getComponent<engine::ui::TweenScale>()) s->setEnabled(false);
    setChildActive(panel + "/Sprite", true);
    for (const char* flare : {"/Flare01", "/Flare02", "/Flare03"}) setChildActive(panel + flare, false);
    if (withResultMarks)
        for (const char* mark : {"/Fail", "/Great", "/Success", "/ResultButton"}) setChildActive(panel + mark, false);
    g->setActive(false);
}

void PublicPopup::close() {
    switch (curPopupType) {
    case PublicPopUpType::item:
        closeDetailPanel("Item_Popup", true);
        break;
    case PublicPopUpType::monster:
        // The type does not say which of the two monster panels is open, so both are reset.
        closeDetailPanel("Fallower_Popup_Cha", false);
        closeDetailPanel("Mon_Popup_Cha", false);
        break;
    case PublicPopUpType::text:
        setChildActive(kTextPanel, false);
        break;
    default:
        break;
    }
    // Runs for each type, even non. The delegate is moved out and cleared before the call, so one
    // that calls close() again does not run twice, and one added meanwhile waits for the next
    // close().
    if (publicPopupDelegate) {
        CustomDelegate once = std::move(publicPopupDelegate);
        publicPopupDelegate.clear();
        once();
    }
    curPopupType = PublicPopUpType::non;
}

// Forces the type twice to reset the item and monster panels whatever was open. The text panel is
// not touched, and a waiting close delegate already runs in the first close().
void PublicPopup::allClose() {
    curPopupType = PublicPopUpType::item;
    close();
    curPopupType = PublicPopUpType::monster;
    close();
}

void PublicPopup::onDisable() {
    // This first call still has the real type and so hides an open text panel, which allClose()
    // would leave showing.
    close();
    allClose();
}

// The button is recognised by its object name; other names do nothing. Yes and Ok close first, so
// a prompt opened by their delegate stays up. No runs its delegate while the panel is still open
// and closes afterwards.
void PublicPopup::popupButtonEvent(engine::GameObject* button) {
    const std::string name = button ? button->name() : "";
    if (name == kYes || name == kOk) {
        close();
        if (textPopopYesDelegate) textPopopYesDelegate();
    } else if (name == kNo) {
        if (textPopupNoDelegate) textPopupNoDelegate();
        close();
    }
}

}  // namespace shell

ENGINE_DESCRIBED(shell::PublicPopup)
