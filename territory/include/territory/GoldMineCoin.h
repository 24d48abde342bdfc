#pragma once
// A coin of a line's collect: each time it is shown it flies in 0.45 s (ease-in cubic) to the point
// of the mine camera's view under the resource bar's gold icon, punches the icon, returns to where
// it stood and hides.
#include "engine/Component.h"
#include "engine/Math.h"

namespace territory {

class GoldMineCoin : public engine::Behaviour {
public:
    static constexpr double kSeconds = 0.45;
    static constexpr const char* kGoldIcon = "UI Root/VelUI/ResourceTap/ResourceTap/Gold";
    static constexpr const char* kUiCamera = "UI Root/UI Camera";

    static void describe(engine::TypeInfo<GoldMineCoin>& t);
    void onEnable() override;
    void end();
    // The world point of the mine camera's view under the gold icon; none without the icon or a camera.
    bool target(engine::Vec3& point) const;

    engine::Vec3 orgPos;
};

}  // namespace territory
