/*
 * Keeps its object on the layer named by kLayer, checking at start and again in each update, so a
 * change made elsewhere is undone.
 */
#include "battle_hud/BattleUIParent.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace battle_hud {

engine::Ref<BattleUIParent> BattleUIParent::my;

void BattleUIParent::describe(engine::TypeInfo<BattleUIParent>& t) { t.base<engine::Behaviour>(); }

void BattleUIParent::start() {
    my = engine::Ref<BattleUIParent>(this);
    keepLayer();
}

void BattleUIParent::update() { keepLayer(); }

void BattleUIParent::keepLayer() {
    int layer = world().tags().nameToLayer(kLayer);
    if (layer < 0) {
        // Shared by all instances, so the error appears once, not every frame.
        static bool logged = false;
        if (!logged) ELOG_ERROR("{}: the project names no layer \"{}\"", gameObject()->name(), kLayer);
        logged = true;
        return;
    }
    // Written only when it differs, to spare a needless set each frame.
    if (gameObject()->layer() != layer) gameObject()->setLayer(layer);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BattleUIParent)
