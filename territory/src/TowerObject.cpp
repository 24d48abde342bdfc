/*
 * Carries data and no behaviour here: TowerType, BuildPrice and BuildCost are described as fields
 * under those names.
 */
#include "territory/TowerObject.h"

#include "engine/Describe.h"

namespace territory {

void TowerObject::describe(engine::TypeInfo<TowerObject>& t) {
    t.base<engine::Behaviour>();
    t.field("TowerType", &TowerObject::TowerType);
    t.field("BuildPrice", &TowerObject::BuildPrice);
    t.field("BuildCost", &TowerObject::BuildCost);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::TowerObject)
