#pragma once
// The developer cut-scene "D_88029999" (sheet "88029999"): two heroes on a small walkable field
// under the map camera "Mapinfo/Game Camera". Row 1 waits while hero 0 walks and opens its bubble
// on the arrival report; every row's bubble stands over its speaker, "Character/" + the mapped id.
#include "cutscenes/Direction_Base.h"
#include "engine/Math.h"

#include <string>

namespace cutscenes {

class D_88029999 : public Direction_Base {
public:
    static void describe(engine::TypeInfo<D_88029999>& t);

    static constexpr const char* kHeroes[] = {"13010001", "13020001"};
    // Where the heroes stand, and where hero 0 walks to in row 1.
    static constexpr engine::Vec3 kStand[] = {{-3, 0, 0}, {3, 0, 0}};
    static constexpr engine::Vec3 kWalkTo{-0.5f, 0, 1.5f};

    void start() override;
    engine::Routine CameraAni() override;
    void CharBehaviour() override;
    std::string BubbleChar() override;

private:
    void spawnHero(const std::string& sheetId, engine::Vec3 at);
};

}  // namespace cutscenes
