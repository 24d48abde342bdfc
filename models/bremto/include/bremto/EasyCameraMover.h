#pragma once
// The library's minimal camera mover, once per frame: two fingers zoom (the orthographic size,
// never below 1, or along the world's forward axis), one finger pans the local position.
#include "engine/Component.h"
#include "engine/Math.h"

namespace models::bremto {

class EasyCameraMover : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<EasyCameraMover>& t);

    void update() override;
    // 1 records the first finger; 2 also the second.
    void setTouch(int count);

    engine::Vec2 touch1;
    engine::Vec2 touch2;
};

}  // namespace models::bremto
