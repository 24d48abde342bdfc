/*
 * Describes the component to the engine as a Behaviour with its two progress time fields,
 * registered by name; it adds no logic of its own.
 */
#include "territory/CastleUpgradeProgress.h"

#include "engine/Describe.h"
#include "engine/ui/Label.h"

namespace territory {

void CastleUpgradeProgress::describe(engine::TypeInfo<CastleUpgradeProgress>& t) {
    t.base<engine::Behaviour>();
    t.field("m_fMaxProgressTime", &CastleUpgradeProgress::m_fMaxProgressTime);
    t.field("m_fProgressTime", &CastleUpgradeProgress::m_fProgressTime);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::CastleUpgradeProgress)
