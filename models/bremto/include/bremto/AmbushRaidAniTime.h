#pragma once
// Editor timing data of an ambush raid's staging: a unit and its moment in milliseconds.
#include "engine/Component.h"
#include "engine/JsonFwd.h"

namespace models::bremto {

class AmbushRaidAniTime {
public:
    int unitIndex = 0;
    int millisecond = 0;
};

}  // namespace models::bremto

namespace engine {
template <>
struct FieldCodec<models::bremto::AmbushRaidAniTime> {
    static bool read(const Json& j, models::bremto::AmbushRaidAniTime& out, LoadContext& ctx);
    static void copy(const models::bremto::AmbushRaidAniTime& src, models::bremto::AmbushRaidAniTime& dst,
                     const CloneContext&) {
        dst = src;
    }
};
}  // namespace engine
