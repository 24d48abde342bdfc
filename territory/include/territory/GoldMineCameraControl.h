#pragma once
// The gold mine's camera (the child "Camera" of "GoldMine"): the held pointer's horizontal axis,
// or one finger's horizontal motion in the same units, moves it along the row of lines (local z,
// 100 units per unit of the axis), within a = 150 (narrower screens than 1.77:1) or 400 of the
// first line and `DragLimit` beyond. Nothing moves while the miner popup is shown.
#include "engine/Component.h"
#include "engine/Math.h"

namespace territory {

class GoldMineCameraControl : public engine::Behaviour {
public:
    static constexpr float kAxisStep = 100;
    static constexpr float kTouchScale = 0.006f;

    static void describe(engine::TypeInfo<GoldMineCameraControl>& t);
    void update() override;

    void LimitPos();
    bool isPopupIn() const;
    // The near end of the camera's travel for a screen of that size: 150 below the ratio 1.77, else 400.
    static float nearEnd(int width, int height);
    float DragLimit() const { return dragLimit; }
    void DragLimit(float limit) { dragLimit = limit < 0 ? 0 : limit; }

    engine::Vec2 nowPos;
    engine::Vec2 prePos;
    engine::Vec3 movePos;
    float dragLimit = 0;

private:
    void move(float axis);
};

}  // namespace territory
