#include "shell/MainScene.h"

#include "engine/Describe.h"

namespace shell {

bool MainScene::m_bIsReservdReviewPopup = false;

void MainScene::describe(engine::TypeInfo<MainScene>& t) { t.base<engine::Behaviour>(); }

}  // namespace shell

ENGINE_DESCRIBED(shell::MainScene)
