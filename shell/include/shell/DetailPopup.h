#pragma once
// The contents of the detail panels of the shared dialogs: the item panel "Item_Popup" (stats by
// family, growth lines, grade, element, strengthening count and the set bonus with its partner),
// the follower panel "Fallower_Popup_Cha" and the enemy panel "Mon_Popup_Cha" (stars, element,
// type, stats and a display copy of the model under "Main/CharParent"). Every value comes from
// the table sheets and the owned record; nothing is cached between openings.
#include <string>

namespace engine {
class Transform;
namespace ui {
class Label;
}
}  // namespace engine

namespace shell {

class Item;
class Monster;

class DetailPopup {
public:
    // The sheet of an item's data-index family ("arms", "armor", "accessary"), or "".
    static std::string itemSheet(int dataindex);
    // A strengthening limit of 0 filled from the sheet's "imax" (weapons and armour; 0 for
    // accessories).
    static void fillLimit(Item& item);
    // A cell as a number times 100 in the general format, followed by "%"; single or double
    // precision. A cell already written as a percentage ("5%") keeps its number. A cell that is
    // not a number gives "" (logged).
    static std::string percent(const std::string& cell, bool single);
    // "(+" + value x evolution (single precision) + ")".
    static std::string growth(const std::string& cell, float evolution);
    // The top and bottom gradient of a figure by its length (1 to 7 characters).
    static void itemLabelColorSetter(engine::ui::Label& label);

    static void itemPopupOpen(engine::Transform& root, const Item& item);
    static void monPopupOpen(engine::Transform& root, const Monster& mon);
    static void enumyMonPopupOpen(engine::Transform& root, const Monster& mon);
    // The display copy of a model under the panel's holder "Main/CharParent", replacing the last.
    static void modelDisplay(engine::Transform& panel, const std::string& templateName);
};

}  // namespace shell
