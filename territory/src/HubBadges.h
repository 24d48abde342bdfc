#pragma once
// The hub's count badges ("Record_Count"): the mail badge lights while a continent tribute can be
// collected today; a panel button's own badge goes out when its panel opens.
namespace engine {
class GameObject;
}

namespace territory {

class MainUI;

class HubBadges {
public:
    static void mail(MainUI& hub);
    // Hides the button's child "Record_Count" (nothing without a button or badge).
    static void clearOn(engine::GameObject* button);
};

}  // namespace territory
