/*
 * Makes the screen filter reachable and then hides it. start stores the reference in filter before
 * switching the object off, so GameSkillcComponent can show it later, and clears skillFoucsGO so
 * no skill owns it at first.
 */
#include "bremto/GameFilter.h"

#include "bremto/GameSkillcComponent.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace models::bremto {

engine::Ref<GameFilter> GameFilter::filter;

void GameFilter::describe(engine::TypeInfo<GameFilter>& t) { t.base<engine::Behaviour>(); }

void GameFilter::start() {
    filter = engine::Ref<GameFilter>(this);
    if (engine::Transform* back = transform()->find("Back Filter")) back->setLocalScale({200, 0, 100});
    GameSkillcComponent::skillFoucsGO = {};
    gameObject()->setActive(false);
}

bool GameFilter::shown() const { return gameObject()->activeSelf(); }

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::GameFilter)
