/*
 * Loads the scene named by kScene when loadMap is called, which is registered under that name.
 */
#include "battle/devscenes/TempScene.h"

#include "engine/Describe.h"
#include "engine/World.h"

namespace battle {

void TempScene::describe(engine::TypeInfo<TempScene>& t) {
    t.base<engine::Behaviour>();
    t.method("loadMap", &TempScene::loadMap);
}

void TempScene::loadMap() { world().loadScene(kScene); }

}  // namespace battle

ENGINE_DESCRIBED(battle::TempScene)
