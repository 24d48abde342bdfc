#pragma once
// The app's first scene: loads the persistent root scene "GameScene" asynchronously.
#include "engine/Engine.h"

#include <memory>

class CPrevLoadGameScene : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CPrevLoadGameScene>& t);
    void update() override;

    const std::shared_ptr<engine::SceneLoadOperation>& ao() const { return ao_; }

private:
    std::shared_ptr<engine::SceneLoadOperation> ao_;
    float lastProgress_ = -1;
};
