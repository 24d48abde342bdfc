/*
 * Steps the sprite on the same object through the atlas names that start with a prefix.
 * rebuildFrames() collects the names, update() turns elapsed time into index steps, and show()
 * passes the current name on.
 */
#include "engine/ui/SpriteAnimation.h"

#include "engine/World.h"
#include "engine/Describe.h"

namespace engine::ui {

void SpriteAnimation::describe(TypeInfo<SpriteAnimation>& t) {
    t.base<Behaviour>();
    t.field("framesPerSecond", &SpriteAnimation::fps_);
    t.field("namePrefix", &SpriteAnimation::prefix_);
    t.field("loop", &SpriteAnimation::loop_);
    t.field("snap", &SpriteAnimation::snap_);
    t.method("Play", &SpriteAnimation::play);
    t.method("Pause", &SpriteAnimation::pause);
    t.method("ResetToBeginning", &SpriteAnimation::resetToBeginning);
}

void SpriteAnimation::setNamePrefix(const std::string& p) {
    prefix_ = p;
    rebuildFrames();
}

void SpriteAnimation::rebuildFrames() {
    frames_.clear();
    auto* s = gameObject()->getComponent<Sprite>();
    if (!s || !s->atlas()) return;
    // Frames follow the order of the atlas's name list. An empty prefix matches all names.
    for (auto& n : s->atlas()->spriteNames())
        if (n.compare(0, prefix_.size(), prefix_) == 0) frames_.push_back(n);
    if (index_ >= static_cast<int>(frames_.size())) index_ = 0;
}

void SpriteAnimation::resetToBeginning() {
    playing_ = true;
    index_ = 0;
    elapsed_ = 0;
    show();
}

void SpriteAnimation::start() {
    rebuildFrames();
    show();
}

void SpriteAnimation::show() {
    auto* s = gameObject()->getComponent<Sprite>();
    if (!s || frames_.empty()) return;
    s->setSpriteName(frames_[static_cast<size_t>(index_)]);
    if (snap_) s->makePixelPerfect();
}

void SpriteAnimation::update() {
    if (!playing_ || fps_ <= 0 || frames_.size() < 2) return;
    elapsed_ += world().clock().deltaTime();
    double step = 1.0 / fps_;
    bool changed = false;
    // Takes whole steps and keeps the rest: at 10 frames per second, 0.25 s moves two frames and
    // leaves 0.05 s. The small tolerance stops rounding from delaying a frame.
    while (elapsed_ + 1e-9 >= step && playing_) {
        elapsed_ -= step;
        if (index_ + 1 < static_cast<int>(frames_.size())) {
            ++index_;
        } else if (loop_) {
            index_ = 0;
        } else {
            // Reached one step after the last frame appeared, so that frame gets its full time
            // before playing ends.
            playing_ = false;
        }
        changed = true;
    }
    // Shown once after the loop, so frames skipped in a long update set no name.
    if (changed) show();
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::SpriteAnimation)
