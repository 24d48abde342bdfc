/*
 * Plays key frames on a sprite, each frame carrying its own pose, atlas, sprite name, colour,
 * depth and duration. Setting isPlay is the request to play: the next update stops the running
 * playback routines, starts the one for the chosen type and clears the flag. Each routine calls
 * spriteSet for a frame, then waits for that frame's time. The routines read the number of frames
 * once when they begin, so the list must keep its size while one plays.
 */
#include "bremto/BRSpriteAnimation.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace models::bremto {

BRSpriteAnimation::AtlasLoader BRSpriteAnimation::atlasLoader = nullptr;

namespace {
// The order must match the values of AnimationType, because update uses the type as an index here.
constexpr const char* kRoutines[] = {"aniSinglePlay", "aniLoopPlay", "aniPingPongPlay", "aniBackPlay"};
}

void BRSpriteAnimation::describe(engine::TypeInfo<BRSpriteAnimation>& t) {
    t.base<engine::Behaviour>();
    t.field("type", &BRSpriteAnimation::type);
    t.field("spriteAnimationData", &BRSpriteAnimation::spriteAnimationData);
    t.field("startIndex", &BRSpriteAnimation::startIndex);
    t.method("aniplay", &BRSpriteAnimation::aniplay);
    t.method("spriteSet", &BRSpriteAnimation::spriteSet);
    t.method("RebuildSpriteList", &BRSpriteAnimation::RebuildSpriteList);
    t.method("vv", &BRSpriteAnimation::vv);
    t.method("vvs", &BRSpriteAnimation::vvs);
    t.routine("aniSinglePlay", &BRSpriteAnimation::aniSinglePlay);
    t.routine("aniLoopPlay", &BRSpriteAnimation::aniLoopPlay);
    t.routine("aniPingPongPlay", &BRSpriteAnimation::aniPingPongPlay);
    t.routine("aniBackPlay", &BRSpriteAnimation::aniBackPlay);
}

// The component is looked up on first use and again whenever the kept reference is empty; the
// result is null when the object has no sprite, so callers test it.
engine::ui::Sprite* BRSpriteAnimation::UIsprite() {
    if (!mSprite) mSprite = engine::Ref<engine::ui::Sprite>(getComponent<engine::ui::Sprite>());
    return mSprite.get();
}

void BRSpriteAnimation::start() {
    // Preview objects left by the gizmo view are removed before play, and the flag is cleared so
    // that a frame is not handled twice.
    for (auto& frame : spriteAnimationData) {
        if (!frame.isGizmoView) continue;
        if (auto* preview = frame.viewSprite.get()) world().destroy(preview->gameObject());
        frame.viewSprite.reset();
        frame.isGizmoView = false;
    }
}

void BRSpriteAnimation::update() {
    if (!isPlay) return;
    // All four are stopped, not just the current type's, since type may have changed since the
    // last start and two routines would then write to the same sprite.
    for (const char* name : kRoutines) stopRoutine(name);
    const int t = static_cast<int>(type);
    if (t >= 0 && t < 4) {
        // The logged frame number counts from 1, and backward play reports the last frame because
        // it ignores startIndex.
        ELOG_INFO("sprite frames \"{}\": {} over {} frames from frame {}", name(), kRoutines[t], spriteAnimationData.size(),
                  t == static_cast<int>(AnimationType::back) ? static_cast<int>(spriteAnimationData.size()) : firstFrame() + 1);
        startRoutine(kRoutines[t]);
    }
    isPlay = false;
}

void BRSpriteAnimation::spriteSet(int index) {
    if (index < 0 || index >= static_cast<int>(spriteAnimationData.size())) {
        ELOG_ERROR("BRSpriteAnimation on \"{}\": no key frame {}", name(), index);
        return;
    }
    const UISpriteAnimationData& frame = spriteAnimationData[static_cast<size_t>(index)];
    // The pose is applied even when there is no sprite component.
    transform()->setLocalPosition(frame.position);
    transform()->setLocalEulerAngles(frame.rot);
    if (engine::ui::Sprite* sprite = UIsprite()) {
        // With a loader installed the atlas name is resolved through it; otherwise the sprite
        // receives the bare name.
        if (atlasLoader) sprite->setAtlas(atlasLoader(frame.atlasName));
        else sprite->setAtlas(frame.atlasName);
        sprite->setSpriteName(frame.spriteName);
        sprite->setAlpha(frame.alpha);
        sprite->setColor(frame.color);
        sprite->setDepth(frame.depth);
        sprite->makePixelPerfect();
    }
    // The scale is written last so that the frame's own value stands, whatever makePixelPerfect
    // has done to the size.
    transform()->setLocalScale(frame.scale);
}

const std::vector<std::string>& BRSpriteAnimation::SpriteNames() {
    engine::ui::Sprite* sprite = UIsprite();
    const auto& atlas = sprite ? sprite->atlas() : nullptr;
    const size_t count = atlas ? atlas->sprites().size() : 0;
    // The cached list is rebuilt when the atlas size differs from it. A change that keeps the
    // count is picked up only by calling RebuildSpriteList.
    if (!spriteNamesBuilt || mSpriteNames.size() != count) RebuildSpriteList();
    return mSpriteNames;
}

void BRSpriteAnimation::RebuildSpriteList() {
    spriteNamesBuilt = true;
    mSpriteNames.clear();
    engine::ui::Sprite* sprite = UIsprite();
    const auto& atlas = sprite ? sprite->atlas() : nullptr;
    if (!atlas) return;
    for (const auto& s : atlas->sprites()) mSpriteNames.push_back(s.name);
    std::sort(mSpriteNames.begin(), mSpriteNames.end());
}

// The stored frames and the live sprite move by the same step, so the current picture stays in
// line with its key frame.
void BRSpriteAnimation::vv() {
    for (auto& frame : spriteAnimationData) frame.depth += kDepthStep;
    if (engine::ui::Sprite* sprite = UIsprite()) sprite->setDepth(sprite->depth() + kDepthStep);
}

void BRSpriteAnimation::vvs() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    for (auto& frame : spriteAnimationData) frame.spriteName = parent->gameObject()->name();
}

// startIndex counts from 1 and is clamped into the list: with 5 frames, 0 gives index 0 and 9
// gives index 4. An empty list also gives 0, so callers must check for frames themselves.
int BRSpriteAnimation::firstFrame() const {
    const int n = static_cast<int>(spriteAnimationData.size());
    return std::clamp(startIndex, 1, std::max(n, 1)) - 1;
}

double BRSpriteAnimation::frameTime(int index) const { return spriteAnimationData[static_cast<size_t>(index)].time; }

// Every frame once, from the first frame round to the one before it.
engine::Routine BRSpriteAnimation::aniSinglePlay() {
    const int n = static_cast<int>(spriteAnimationData.size());
    const int s = firstFrame();
    for (int k = 0; k < n; ++k) {
        // With 4 frames and startIndex 3 the order is 2, 3, 0, 1. An empty list never reaches the
        // modulo.
        const int i = (s + k) % n;
        spriteSet(i);
        co_await engine::wait::seconds(frameTime(i));
    }
}

engine::Routine BRSpriteAnimation::aniLoopPlay() {
    const int n = static_cast<int>(spriteAnimationData.size());
    // Without frames the modulo below would divide by zero.
    if (n == 0) co_return;
    for (int i = firstFrame();; i = (i + 1) % n) {
        spriteSet(i);
        co_await engine::wait::seconds(frameTime(i));
    }
}

// The direction turns at both ends, so a start on the last frame goes back from there.
engine::Routine BRSpriteAnimation::aniPingPongPlay() {
    const int n = static_cast<int>(spriteAnimationData.size());
    if (n == 0) co_return;
    int i = firstFrame();
    int step = 1;
    for (;;) {
        spriteSet(i);
        co_await engine::wait::seconds(frameTime(i));
        // A single frame has nowhere to step to; without this check the index would become -1.
        if (n == 1) continue;
        // Three frames from the first run 0, 1, 2, 1, 0, 1, so an end frame is shown once per
        // turn.
        if (i == n - 1) step = -1;
        else if (i == 0) step = 1;
        i += step;
    }
}

engine::Routine BRSpriteAnimation::aniBackPlay() {
    for (int i = static_cast<int>(spriteAnimationData.size()) - 1; i >= 0; --i) {
        spriteSet(i);
        co_await engine::wait::seconds(frameTime(i));
    }
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BRSpriteAnimation)
