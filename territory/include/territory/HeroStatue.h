#pragma once
// The statue on the home map: touched, it opens the plunder top ten
// "GameScene/UI Root/RN_UI/Popup_PlunderRanking", unless the hero room "UI Root/CharRoomUI" is on.
#include "engine/Component.h"

namespace territory {

class HeroStatue : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<HeroStatue>& t);

    void awake() override;
    void onDestroy() override;
    void OnTouch(engine::GameObject* go);

private:
    engine::Ref<engine::GameObject> popupPlunderRanking_;
};

}  // namespace territory
