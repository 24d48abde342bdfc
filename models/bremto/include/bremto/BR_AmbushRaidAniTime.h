#pragma once
// Holds an ambush raid's editor timing records (`AmbushRaidAniTime`); nothing reads them.
// `view` writes "view" to the log.
#include "bremto/AmbushRaidAniTime.h"
#include "engine/Component.h"

#include <vector>

namespace models::bremto {

class BR_AmbushRaidAniTime : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BR_AmbushRaidAniTime>& t);
    // Nothing sets it.
    static engine::Ref<BR_AmbushRaidAniTime> my;
    void view();

    std::vector<AmbushRaidAniTime> item;
};

}  // namespace models::bremto
