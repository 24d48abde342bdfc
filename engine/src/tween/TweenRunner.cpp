/*
 * Keeps a world's list of running Tickables and ticks them from a hook in the Tweens phase. A
 * Tickable is either added by an outside owner or adopted, in which case the runner owns it.
 * Entries may be added or removed while a pass runs: depth_ counts the passes in progress, and
 * cleanup waits until it is back to zero.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/HookOrder.h"
#include "engine/World.h"

#include <algorithm>

namespace engine::tween {

TweenRunner& TweenRunner::of(World& w) { return w.service<TweenRunner>(); }

TweenRunner::TweenRunner(World& w) : world_(w) {
    w.addHook(Phase::Tweens, hookOrder::kTweens, [this] { tickAll(); });
}

void TweenRunner::add(Tickable* t) {
    if (!contains(t)) slots_.push_back(t);
}

Tickable* TweenRunner::adopt(std::unique_ptr<Tickable> t) {
    Tickable* raw = t.get();
    owned_.push_back(std::move(t));
    slots_.push_back(raw);
    return raw;
}

void TweenRunner::remove(Tickable* t) {
    auto it = std::find(slots_.begin(), slots_.end(), t);
    if (it == slots_.end()) return;
    *it = nullptr;
    holes_ = true;
    auto o = std::find_if(owned_.begin(), owned_.end(), [t](auto& p) { return p.get() == t; });
    if (o != owned_.end()) {
        // A tween may remove itself from inside its own tick, so it is kept alive here until the
        // pass ends.
        graveyard_.push_back(std::move(*o));
        owned_.erase(o);
    }
    if (depth_ == 0) {
        graveyard_.clear();
        std::erase(slots_, nullptr);
        holes_ = false;
    }
}

bool TweenRunner::contains(const Tickable* t) const {
    return t && std::find(slots_.begin(), slots_.end(), t) != slots_.end();
}

size_t TweenRunner::size() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](auto* t) { return t != nullptr; }));
}

void TweenRunner::tickAll() {
    double dt = world_.clock().deltaTime();
    double udt = world_.clock().unscaledDeltaTime();
    ++depth_;
    // Entries added during the pass wait for the next one. Indexing stays valid when push_back
    // reallocates the list, and removals leave null holes rather than shifting it.
    size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i)
        if (Tickable* t = slots_[i]) t->tick(dt, udt);
    --depth_;
    if (depth_ == 0) {
        graveyard_.clear();
        if (holes_) {
            std::erase(slots_, nullptr);
            holes_ = false;
        }
    }
}

}  // namespace engine::tween
