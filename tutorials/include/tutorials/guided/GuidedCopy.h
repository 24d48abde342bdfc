#pragma once
// What the guided copies of the home screens share: the real home HUD and loading panel hidden,
// the copied header filled, a root of the copy's own scene found while it wakes, the unlock effect
// played on a copied button's badge, the guide arrows and the home scene's town music. Static
// functions only.
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace tutorials {

class GuidedCopy {
public:
    static constexpr double kMusicDelay = 0.1;
    static constexpr double kEffectCheck = 0.05;

    // Hides "UI Root/MainUI" (the real home HUD) and "UI Root/JsonLoadingUI" under "GameScene".
    static void hideHomeHud();
    // The header copy under `mainUI`: the nickname, the fame and one more than the level of hero 1
    // (the level label keeps its scene text without that hero).
    static void fillHeader(engine::Transform* mainUI);
    // A root object named `name` of the scene `g` belongs to, found also while the scene is still
    // waking (its later roots are not active yet, so a search of the active objects misses them).
    static engine::Transform* sceneRoot(engine::GameObject& g, const char* name);
    // The unlock on a badge: its "Lock" hidden, `effect` moved onto it (clip once, no rotation, at
    // its origin, unit scale) and shown, which plays its clip, and the sound "lockopen".
    static void startUnlock(engine::Transform* badge, engine::Transform* effect);
    // Whether the effect's clip still plays.
    static bool effectPlaying(engine::Transform* effect);
    // The arrow named `arrow` (a child of `home` while unplaced) onto `target` at a uniform scale
    // (`VelLib::setGuideEffect`); returns it, or none (a logged content error) when either is missing.
    static engine::Transform* placeArrow(engine::Transform* home, engine::Transform* target, const char* arrow, float scale);
    // A placed arrow back under `home`, hidden (`VelLib::ResetGuideEffect`); none does nothing.
    static void takeArrowBack(engine::Transform* home, engine::Transform* arrow);
    // 0.1 s, then the home scene's town music (looping).
    static engine::Routine townMusic();
};

}  // namespace tutorials
