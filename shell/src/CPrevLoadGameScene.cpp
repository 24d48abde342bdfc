#include "shell/CPrevLoadGameScene.h"

void CPrevLoadGameScene::describe(engine::TypeInfo<CPrevLoadGameScene>& t) { t.base<engine::Behaviour>(); }

void CPrevLoadGameScene::update() {
    if (!ao_) {
        ao_ = world().loadSceneAsync("GameScene");
        ELOG_INFO("loading GameScene");
        return;
    }
    if (ao_->progress() != lastProgress_) {
        lastProgress_ = ao_->progress();
        ELOG_INFO("GameScene progress {:.2f}", lastProgress_);
    }
}

ENGINE_COMPONENT(CPrevLoadGameScene)
