#pragma once
// The developers' loader test: the screen never sleeps, and the gauge "gage" shows the progress
// of an asynchronous load of "GameScene" until it is done.
#include "engine/Component.h"

namespace engine::ui {
class Sprite;
}

namespace battle {

class TestScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TestScene>& t);
    void start() override;
    engine::Routine gameSceneLoading();
    engine::Ref<engine::ui::Sprite> gageSprite;
};

}  // namespace battle
