#pragma once
// A sprite of the hub showing the lead hero's portrait: each time it is shown its sprite name
// becomes "17090" + (the lead hero's index + 1) + "01".
#include "engine/Component.h"

#include <string>

namespace territory {

class MainUserLeadHeroIcon : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<MainUserLeadHeroIcon>& t);
    void onEnable() override;
    // The portrait's sprite name for a lead hero index.
    static std::string spriteFor(int leadCharIndex);
};

}  // namespace territory
