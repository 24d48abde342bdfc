/*
 * Starts, stops and counts value tweens, which live in the world's TweenRunner. Every query walks
 * the runner's list and picks out ValueTween entries, so other Tickables in it are left alone. The
 * stop functions return how many tweens they removed, and a removed tween gets no completion
 * callback from here.
 */
#include "engine/tween/Tween.h"

#include "engine/World.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

namespace {
// Raised before use, so the first id is 1 and start() can return 0 for a tween that was not
// started.
TweenId g_nextId = 0;

template <class F>
int endMatching(World& w, F&& match) {
    auto& runner = TweenRunner::of(w);
    // Matches are gathered first because remove() may erase from the list that forEach is walking.
    std::vector<Tickable*> found;
    runner.forEach([&](Tickable* t) {
        if (auto* v = dynamic_cast<ValueTween*>(t); v && match(*v)) found.push_back(t);
    });
    for (Tickable* t : found) runner.remove(t);
    return static_cast<int>(found.size());
}
}  // namespace

TweenId start(GameObject* g, Kind kind, Args args) {
    if (!g || g->isDestroyed()) return 0;
    TweenId id = ++g_nextId;
    TweenRunner::of(g->world()).adopt(std::make_unique<ValueTween>(g, kind, std::move(args), id));
    return id;
}

int stop(GameObject* g) {
    if (!g) return 0;
    return endMatching(g->world(), [g](const ValueTween& v) { return v.object() == g; });
}

int stop(GameObject* g, Kind kind) {
    if (!g) return 0;
    return endMatching(g->world(), [g, kind](const ValueTween& v) { return v.object() == g && v.kind() == kind; });
}

int stopByName(World& w, const std::string& name) {
    return endMatching(w, [&](const ValueTween& v) { return v.name() == name; });
}

int count(const GameObject* g) {
    if (!g) return 0;
    int n = 0;
    TweenRunner::of(g->world()).forEach([&](Tickable* t) {
        if (auto* v = dynamic_cast<ValueTween*>(t); v && v->object() == g) ++n;
    });
    return n;
}

bool isRunning(World& w, TweenId id) {
    bool found = false;
    TweenRunner::of(w).forEach([&](Tickable* t) {
        if (auto* v = dynamic_cast<ValueTween*>(t); v && v->id() == id) found = true;
    });
    return found;
}

}  // namespace engine::tween
