#pragma once
// How a sprite key-frame animation plays its frames.

namespace models::bremto {

enum class AnimationType { single = 0, loop = 1, pingpong = 2, back = 3 };

}  // namespace models::bremto
