#pragma once
// The gold-mine tutorial's panel "UI Root/VelUI/TutorialGoldMineUI": the walk's text label
// "TutorialLabel", the toast, the miner popup and a back button that works only at the walk's end
// (step 80), where it records the tutorial and goes home.
#include "territory/GoldMineUI.h"

namespace engine {
class Transform;
}  // namespace engine

namespace tutorials {

class TutorialGoldMine2;

class TutorialGoldMineUI : public territory::GoldMineUI {
public:
    static void describe(engine::TypeInfo<TutorialGoldMineUI>& t);
    void onEnable() override;
    void ButtonTouch(engine::GameObject* obj) override;

    engine::Ref<TutorialGoldMine2> goldMine;
    engine::Ref<engine::Transform> tutorialLabel;
};

}  // namespace tutorials
