#pragma once
// The record a floating text label is sent with ("labelSetMessage"): the text and the world
// point it rises from.
#include "engine/Math.h"

#include <string>

namespace battle {

struct LabelMessage {
    std::string text;
    engine::Vec3 targetPos{};
};

}  // namespace battle
