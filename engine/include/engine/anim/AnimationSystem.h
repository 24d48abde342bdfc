#pragma once
// Advances every enabled legacy animation and animator in the frame's animation phase, on
// scaled time, and keeps the clip lists and animator controllers read from content.
#include "engine/Object.h"
#include "engine/anim/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;
class Animation;
class Animator;
class Avatar;
struct AnimatorController;

class AnimationSystem {
public:
    explicit AnimationSystem(World& w);
    ~AnimationSystem();
    static AnimationSystem& of(World& w);

    void add(Animation* a);
    void remove(Animation* a);
    void add(Animator* a);
    void remove(Animator* a);

    // The clips of a clip-list text asset; empty, logged, when missing or bad.
    const std::vector<std::shared_ptr<const AnimationClip>>& clipList(const std::string& path);
    // None, logged, when missing or bad.
    std::shared_ptr<const AnimatorController> controller(const std::string& path);
    // The world's avatar of that name, made on the first ask (avatars hold no content of their
    // own); it lives as long as the world. None for an empty name.
    Avatar* avatar(const std::string& name);

private:
    void tick();
    World& world_;
    std::vector<Animation*> animations_;
    std::vector<Animator*> animators_;
    // The ones a tick steps, taken at its start (kept between ticks, so a tick allocates nothing).
    std::vector<Ref<Animation>> ticking_;
    std::vector<Ref<Animator>> tickingAnimators_;
    std::map<std::string, std::vector<std::shared_ptr<const AnimationClip>>> clipLists_;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
    std::map<std::string, std::unique_ptr<Avatar>> avatars_;
};

// The content check: every clip list and animator controller among the JSON text assets; the
// errors found.
int checkAnimationFiles(World& w);

}  // namespace engine
