#pragma once
// The app's first scene: loads the persistent root scene "GameScene" asynchronously and shows the
// progress on the gauge "gageBack/gage" of its panel "UI Root/LoadingUI".
#include "engine/Component.h"

#include <memory>

namespace engine::ui {
class Sprite;
}

namespace engine {
class SceneLoadOperation;
}

namespace shell {

class CPrevLoadGameScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CPrevLoadGameScene>& t);
    void update() override;

    const std::shared_ptr<engine::SceneLoadOperation>& ao() const { return ao_; }
    engine::GameObject* jsonLoadingUITra() const { return jsonLoadingUITra_.get(); }

private:
    void begin();
    void setGauge(float amount);

    std::shared_ptr<engine::SceneLoadOperation> ao_;
    engine::Ref<engine::GameObject> jsonLoadingUITra_;
    engine::Ref<engine::ui::Sprite> gauge_;
    float lastProgress_ = -1;
};

}  // namespace shell
