#include "shell/MainScene.h"

#include "shell/DelegateWizard.h"
#include "engine/Describe.h"
#include "engine/ui/Sprite.h"

namespace shell {

bool MainScene::m_bIsReservdReviewPopup = false;

void MainScene::describe(engine::TypeInfo<MainScene>& t) { t.base<engine::Behaviour>(); }

void MainScene::start() {
    DelegateWizard::uiAllWindowClose();
    engine::ui::Sprite::isStarted = true;
}

}  // namespace shell

ENGINE_DESCRIBED(shell::MainScene)
