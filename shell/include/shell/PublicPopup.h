#pragma once
// The shared dialogs on "UI Root/PopUpUI" of "GameScene": the text dialog (OK, or Yes and No),
// the item, follower and enemy detail panels, and the switches for the shop and review panels.
// One type is current at a time. Closing hides the current type's panel, then fires the close
// callback once and clears it, then resets the type to `non`.
#include "shell/CustomDelegate.h"
#include "shell/PublicPopUpType.h"
#include "shell/UIBase.h"

#include <memory>
#include <string>

namespace engine::ui {
class Label;
}

namespace shell {

class Item;
class Monster;

class PublicPopup : public UIBase {
public:
    static constexpr const char* kPath = "UI Root/PopUpUI";
    static constexpr const char* kTextPanel = "TextPopup21000";
    static constexpr const char* kYes = "TextPopupButton1";
    static constexpr const char* kNo = "TextPopupButton2";
    static constexpr const char* kOk = "TextPopupButton3";
    // The settings key of the developer build (0 off, the default): `errorPopupOpen` logs its
    // detail only there.
    static constexpr const char* kDeveloperBuildKey = "developerBuild";

    static void describe(engine::TypeInfo<PublicPopup>& t);

    // The cached instance; found below "GameScene" again when none is cached or it was destroyed.
    static PublicPopup* My();
    static engine::Ref<PublicPopup> my;

    // Text dialog with the buttons left as the previous one left them.
    static void textPopupOpen(const std::string& text, CustomDelegate yes, CustomDelegate no);
    static void okPopupOpen(const std::string& text);
    static void okPopupOpen(const std::string& text, CustomDelegate ok, CustomDelegate no);
    static void yesAnoPopupOpen(const std::string& text, CustomDelegate yes, CustomDelegate no);
    static void errorPopupOpen(const std::string& text, const std::string& log);

    // Detail openers: the root shown and the type current, then the panel's contents. The item
    // openers first fill a strengthening limit of 0 from the sheet; `publicPopupOpen` does not.
    static void itemPublicPopupOpen(const std::shared_ptr<Item>& item);
    static void itemResultItem(const std::shared_ptr<Item>& item);
    static void monPublicPopupOpen(const std::shared_ptr<Monster>& mon);
    static void monPublicPopupOpen(const std::shared_ptr<Monster>& mon, CustomDelegate closeEventDel);
    static void monResultItem(const std::shared_ptr<Monster>& mon);
    static void enumyMonPublicPopupOpen(const std::shared_ptr<Monster>& mon);
    // The detail of inventory slot `inventoryIndex` for `item` and `monster`; other types only
    // become current. A slot outside the inventory (or empty) is a logged error and changes nothing.
    static void publicPopupOpen(PublicPopUpType type, int inventoryIndex);

    static void chargePopupOpen(int tab);
    static void ReservReviewPopupOpen();

    // The panels' contents (the detail popups).
    void itemPopupOpen(const Item& item);
    void monPopupOpen(const Monster& mon);
    void enumyMonPopupOpen(const Monster& mon);
    void itemLabelColorSetter(engine::ui::Label& label);
    void setLayer(engine::GameObject* go, int layer);

    void close();
    void allClose();
    void popupButtonEvent(engine::GameObject* button);
    void onDisable() override;

    PublicPopUpType curPopupType = PublicPopUpType::non;
    CustomDelegate textPopopYesDelegate;
    CustomDelegate publicPopupDelegate;
    CustomDelegate textPopupNoDelegate;

    // The instance with its root object shown (the window hub may have closed it), as every
    // opener starts; also for panels of other screens that live below it.
    static PublicPopup* shown();

private:
    static void openDetail(PublicPopUpType type);
    void setChildActive(const std::string& path, bool on);
    void resultStyle(const std::string& panel, bool withTween);
    void closeDetailPanel(const std::string& panel, bool withResultMarks);
};

}  // namespace shell
