#pragma once
// The frame-end screenshot hook: game code and input scripts ask for a picture of the current
// frame through it, and the drawing facility, which alone can draw, installs the taker when it
// registers. The picture is written at the frame's end; relative names go to the storage folder.
#include <functional>
#include <string>

namespace engine {

class World;

class Screenshot {
public:
    // `superSize` enlarges the picture, `shrink` (2 to 8) shrinks it by averaging blocks.
    using Taker = std::function<void(World&, const std::string& file, int superSize, int shrink)>;
    static void setTaker(Taker take);
    // False, with the request logged as an error, while no drawing facility is installed.
    static bool take(World& w, const std::string& file, int superSize = 1, int shrink = 1);
    static bool available();
};

}  // namespace engine
