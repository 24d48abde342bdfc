#pragma once
// Advances every running tween of a world once a frame, in the tween phase (after routines and
// delayed calls, before lateUpdate), in the order the tweens started. A tween added during the
// phase first advances in the next frame; one removed during it is not advanced again.

#include <memory>
#include <vector>

namespace engine {
class World;
}

namespace engine::tween {

class Tickable {
public:
    virtual ~Tickable() = default;
    // Scaled and unscaled frame time.
    virtual void tick(double dt, double unscaledDt) = 0;
};

class TweenRunner {
public:
    explicit TweenRunner(World& w);
    static TweenRunner& of(World& w);

    void add(Tickable* t);
    // Owned: deleted once removed (after the running phase, so it may remove itself).
    Tickable* adopt(std::unique_ptr<Tickable> t);
    void remove(Tickable* t);
    bool contains(const Tickable* t) const;
    size_t size() const;
    // Every live tickable, in order.
    template <class F>
    void forEach(F&& f) const {
        for (Tickable* t : slots_)
            if (t) f(t);
    }
    void tickAll();

private:
    std::vector<Tickable*> slots_;
    std::vector<std::unique_ptr<Tickable>> owned_;
    std::vector<std::unique_ptr<Tickable>> graveyard_;
    World& world_;
    int depth_ = 0;
    bool holes_ = false;
};

}  // namespace engine::tween
