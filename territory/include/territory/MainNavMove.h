#pragma once
// A home unit's stroll (`NavWander`) between the slots of its area (`key`, an area under the home
// map's "Char Pos", picked through the home scene). Enabled again after its first start, it picks
// a destination and walks on by itself.
#include "territory/NavWander.h"

namespace territory {

class MainNavMove : public NavWander {
public:
    static void describe(engine::TypeInfo<MainNavMove>& t);

    void onEnable() override;
    void start() override;
    void onDisable() override;

    bool bIsStarted = false;

protected:
    // A random slot of the area in the home scene; none without the home scene.
    bool pickDestination(engine::Vec3& out) override;
};

}  // namespace territory
