/*
 * Describes a component with three fields open to content, on top of what engine::Behaviour
 * describes, and adds no message names.
 */
#include "bremto/WeaponSupport.h"

#include "engine/Describe.h"

namespace models::bremto {

void WeaponSupport::describe(engine::TypeInfo<WeaponSupport>& t) {
    t.base<engine::Behaviour>();
    t.field("effectRenderer", &WeaponSupport::effectRenderer);
    t.field("type", &WeaponSupport::type);
    t.field("objectName", &WeaponSupport::objectName);
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::WeaponSupport)
