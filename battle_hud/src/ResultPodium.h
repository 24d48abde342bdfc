#pragma once
// The result screen's hero lines: the formation's heroes (cells in order, at most five) as model
// copies on the shown panel's podium, a victory's experience panel with each, and the podium
// cleared when the screen closes.
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace battle_hud {

class BattleResult;

class ResultPodium {
public:
    // The model names of the formation's heroes in cell order, at most five.
    static std::vector<std::string> deployedModels();
    // Puts the models on the podium layout for their number.
    static void place(BattleResult& screen, const std::vector<std::string>& names);
    // Each shown podium layout loses its slots' copies (a victory's hero panel first) and hides.
    static void clear(BattleResult& screen);
    static void childLayerSet(engine::Transform* root, const std::string& layerName);

private:
    static void placeModel(BattleResult& screen, engine::Transform& slot, const std::string& modelName, int heroIndex);
    static void addHeroPanel(BattleResult& screen, engine::Transform& slot, int heroIndex);
};

}  // namespace battle_hud
