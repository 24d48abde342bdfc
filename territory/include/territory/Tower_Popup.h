#pragma once
// The tower build popup "UI Root/VelUI/DefenseDeckUI/Tower_Popup": every row of sheet
// "ecastleweapon" in a list, the chosen tower (`nSelectedTower`, kept while hidden) as a model
// with its name, level, seven stats, gold price and build-point cost, and the build that checks
// the budget and the gold (checked, not taken) before it hands the deck editor a see-through
// preview on the chosen tile. An opening shows the tower chosen last throughout; a build before
// any tile was chosen is refused (logged).
#include "engine/Component.h"

#include <string>

namespace territory {

class DefenceDeckMap;
class DefenceDeckUI;

class Tower_Popup : public engine::Behaviour {
public:
    static constexpr float kEntryStep = 90;
    static constexpr const char* kPoorPoints = "빌드코스트가 부족합니다.";
    static constexpr const char* kPoorGold = "골드가 부족합니다.";

    static void describe(engine::TypeInfo<Tower_Popup>& t);
    void onEnable() override;
    void onDisable() override;

    void setSeletctedTile(engine::Transform* tile);
    void TowerButtonTouch(engine::GameObject* obj);
    void BackButtonTouch(engine::GameObject* obj = nullptr);
    void BuildButtonTouch(engine::GameObject* obj = nullptr);

    int nSelectedTower = 0;
    engine::Ref<engine::Transform> transSelectedTile;
    engine::Ref<DefenceDeckMap> deck;
    engine::Ref<DefenceDeckUI> deckUI;
    int nBuildPointCost = 0;

private:
    void lookUp();
    void createPreview(int type);
    void destroyPreview();
    void buildList();
    void setTexts();
    void setLabel(const std::string& path, const std::string& text);
};

}  // namespace territory
