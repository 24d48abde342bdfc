#pragma once
// A child cleaner: `cashingcheck` counts a call and destroys every child of its object that has
// no children of its own. `maxcashingsize` is kept for the content and not consulted.
#include "engine/Component.h"

namespace shell {

class CCashingCount : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CCashingCount>& t);
    void cashingcheck();

    int maxcashingsize = 374;
    int currentcashing = 0;
};

}  // namespace shell
