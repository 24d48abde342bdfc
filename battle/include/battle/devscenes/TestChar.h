#pragma once
// The walker of the developers' walk demonstration: it steps forward 0.05 a frame until its
// local x reaches 0, hands over to the map camera's `TestCamera`, then walks on to 3.5 ("move2")
// and lets the camera restart the loop.
#include "engine/Component.h"
#include "engine/Math.h"

namespace battle {

class TestChar : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TestChar>& t);
    static constexpr float kStep = 0.05f;
    static constexpr float kFirstStop = 0;
    static constexpr float kSecondStop = 3.5f;

    void start() override;
    void setStartPos();
    engine::Routine move();
    engine::Routine move2();

    engine::Vec3 startPos;

private:
    // One frame's step while the local x is below `bound`; true when it stepped.
    bool stepBelow(float bound);
};

}  // namespace battle
