#pragma once
// The element colours of the item popup's type line. Their components are kept as written, on
// the colour type's 0..1 scale and not divided by 255, so every one of them shows as white; the
// popup keeps that look.
#include "engine/Math.h"

namespace shell {

class ElementColor {
public:
    static engine::Color Fire() { return {240, 74, 74, 1}; }
    static engine::Color Wind() { return {94, 178, 249, 1}; }
    static engine::Color Land() { return {85, 201, 75, 1}; }
    static engine::Color Darkness() { return {176, 99, 200, 1}; }
};

}  // namespace shell
