#pragma once
// The argument of a camera shake message: amplitude (used on the camera's local x and y) and
// duration in seconds. Made for one message and dropped after it.

namespace models::bremto {

class ShakeLevel {
public:
    ShakeLevel() = default;
    ShakeLevel(float shakeValue, float shakeTime) : shakeValue(shakeValue), shakeTime(shakeTime) {}

    float ShakeValue() const { return shakeValue; }
    void setShakeValue(float v) { shakeValue = v; }
    float ShakeTime() const { return shakeTime; }
    void setShakeTime(float t) { shakeTime = t; }

    float shakeValue = 0;
    float shakeTime = 0;
};

}  // namespace models::bremto
