#pragma once
// The stage controller on a round map's "BattleMapRoot". So far its back-screen: skills lay the
// dark material (entry 0 of BHManager's "BackScreen" pair) over every child of "MapTexture",
// remembering each child's own material, and the camera reset gives those back. The live
// controller is `battleStage` (set when enabled, none once destroyed).
#include "engine/Component.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Material;
class Renderer;
}

namespace battle {

class BattleStage : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleStage>& t);
    static engine::Ref<BattleStage> battleStage;
    // Hero character index to the HP it had at its last set-up or hit; kept across rounds.
    static std::map<int, int>& HeroHpSet();

    void onEnable() override;
    void onDestroy() override;

    // Lays the dark back-screen over the map background.
    void setBackScreen();
    // Removes it; the scene name is not used.
    void setBackMatName(std::string sceneName);
    // Applies setMat to every child of "MapTexture" with material m (none: give back).
    void setBackMat(const std::shared_ptr<engine::Material>& m);
    void setMat(const std::string& name, engine::Renderer* r, const std::shared_ptr<engine::Material>& m);
    // The dark material, or none (logged) when the registry lacks the pair.
    static std::shared_ptr<engine::Material> darkMaterial();

    bool isBlackScreen = false;
    // Renderer name to the material it had before the back-screen.
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> tempMatDic;
};

}  // namespace battle
