#pragma once
// Where each engine facility's hook runs within its phase: lower first. engine/README.md
// ("Frame order") gives the same order and the frame-order tests pin it. Numbers leave room
// for a later facility between two.
namespace engine::hookOrder {

// Input: the touches become UI messages first, then the pointer meets the colliders, then
// videos end or are skipped by this frame's tap.
inline constexpr int kUiEvents = 100;
inline constexpr int kPointerEvents = 200;
inline constexpr int kVideos = 300;

// Physics, once per fixed step after fixedUpdate.
inline constexpr int kPhysics = 100;
inline constexpr int kPhysics2D = 150;  // after the 3D step

// Animation: agents move first, then clips advance and fire their events.
inline constexpr int kNavigation = 100;
inline constexpr int kAnimation = 200;

inline constexpr int kTweens = 100;

// Render: the immediate-mode GUI pass asks for its controls, the frame is drawn, then audio due
// this frame starts.
inline constexpr int kImmediateGui = 50;
inline constexpr int kFrameRenderer = 100;
inline constexpr int kAudio = 200;

// Frame end: screenshots asked for this frame are written.
inline constexpr int kScreenshots = 100;

}  // namespace engine::hookOrder
