/*
 * Exposes a list of unit index and millisecond pairs as a described field and reads each pair from
 * JSON.
 */
#include "bremto/BR_AmbushRaidAniTime.h"

#include "engine/Describe.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace models::bremto {

engine::Ref<BR_AmbushRaidAniTime> BR_AmbushRaidAniTime::my;

void BR_AmbushRaidAniTime::describe(engine::TypeInfo<BR_AmbushRaidAniTime>& t) {
    t.base<engine::Behaviour>();
    t.field("item", &BR_AmbushRaidAniTime::item);
    t.method("view", &BR_AmbushRaidAniTime::view);
}

void BR_AmbushRaidAniTime::view() { ELOG_INFO("view"); }

}  // namespace models::bremto

namespace engine {
// Anything but an object is refused. An absent key counts as 0, so {"unitIndex": 3} gives 3 and 0.
// When unitIndex fails to read, millisecond is not tried.
bool FieldCodec<models::bremto::AmbushRaidAniTime>::read(const Json& j, models::bremto::AmbushRaidAniTime& out,
                                                         LoadContext& ctx) {
    if (!j.is_object()) return false;
    return FieldCodec<int>::read(j.value("unitIndex", Json(0)), out.unitIndex, ctx) &&
           FieldCodec<int>::read(j.value("millisecond", Json(0)), out.millisecond, ctx);
}
}  // namespace engine

ENGINE_DESCRIBED(models::bremto::BR_AmbushRaidAniTime)
