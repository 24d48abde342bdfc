/*
 * Runs the coroutines and delayed calls of behaviours. A suspended routine sits in the list for
 * its kind of wait; resumeWaiting goes through one such list, resumes what is due and puts the
 * rest back, and finishRoutine frees a routine that has ended and lets those waiting for it go on.
 * Delayed calls are kept apart in invokes_, which runInvokes walks before it handles the delayed
 * destroys. Timed waits and delayed calls also compare frame numbers, so what is added in one
 * frame is due in a later one at the earliest.
 */
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {

namespace {
// Slack for rounding in summed times: ten steps of 0.1 add up to 0.9999999999999999, which would
// miss a wait until 1.0 by a whole frame.
constexpr double kEps = 1e-9;
constexpr int kMaxCatchUp = 100;
}  // namespace

void World::scheduleWait(const std::shared_ptr<detail::RoutineState>& s) {
    using detail::WaitKind;
    switch (s->wait) {
        case WaitKind::NextFrame: nextFrame_.push_back(s); break;
        case WaitKind::Scaled: scaled_.push_back(s); break;
        case WaitKind::Unscaled: unscaled_.push_back(s); break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(s); break;
        case WaitKind::FixedStep: fixed_.push_back(s); break;
        case WaitKind::Until:
        case WaitKind::While: predicates_.push_back(s); break;
        case WaitKind::Async: async_.push_back(s); break;
        default: break;
    }
}

namespace {
// Resumes a routine whose state the caller keeps alive through the call.
void resumeHeld(World& world, const std::shared_ptr<detail::RoutineState>& keep) {
    if (keep->finished || keep->stopped || !keep->handle) return;
    keep->wait = detail::WaitKind::None;
    keep->running = true;
    {
        detail::CallbackScope running(keep->owner);
        keep->handle.resume();
    }
    keep->running = false;
    if (keep->finished) return;
    // A routine stopped during its own run ends here, after it has given control back, since a
    // coroutine must not be destroyed while it runs.
    if (keep->handle.done() || keep->stopped) world.finishRoutine(keep);
}
}  // namespace

void World::resumeRoutine(const std::shared_ptr<detail::RoutineState>& s) {
    auto keep = s;  // the coroutine frame holds a pointer too, and may end in this call
    resumeHeld(*this, keep);
}

// finished is set and the handle emptied before destroy, because destroying the frame runs the
// destructors of its locals, which may lead back here. Waiters of a routine that ended by itself
// resume inside this call, so a chain of waiting routines can unwind in one frame.
void World::finishRoutine(const std::shared_ptr<detail::RoutineState>& s) {
    auto keep = s;
    if (keep->finished) return;
    keep->finished = true;
    if (keep->handle) {
        auto h = keep->handle;
        keep->handle = {};
        h.destroy();
    }
    keep->predicate = nullptr;
    keep->op.reset();
    if (Behaviour* owner = keep->owner) {
        keep->owner = nullptr;
        auto& list = owner->routines_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == keep.get()) {
                list.erase(it);
                break;
            }
    }
    auto waiters = std::move(keep->waiters);
    keep->waiters.clear();
    for (auto& w : waiters) {
        if (w->finished || w->stopped) continue;
        if (keep->stopped) {
            // A stopped routine's waiters go on in the next frame, outside the stop call.
            w->wait = detail::WaitKind::NextFrame;
            w->waitFrame = clock_.frameCount();
            nextFrame_.push_back(w);
        } else {
            resumeRoutine(w);
        }
    }
}

void World::resumeWaiting(StateList& list, detail::WaitKind kind) {
    using detail::WaitKind;
    if (list.empty()) return;
    // A routine that waits again during its resume is appended to the emptied list, not to the
    // batch being walked, so it gets one turn per call.
    scratch_.swap(list);
    const int64_t frame = clock_.frameCount();
    const double t = clock_.time();
    const double ut = clock_.unscaledTime();
    for (auto& s : scratch_) {
        if (s->finished || s->stopped) continue;
        bool due = false;
        switch (kind) {
            case WaitKind::NextFrame: due = s->waitFrame < frame; break;
            case WaitKind::Scaled: due = s->waitFrame < frame && t + kEps >= s->until; break;
            case WaitKind::Unscaled: due = s->waitFrame < frame && ut + kEps >= s->until; break;
            case WaitKind::Until:
                if (s->waitFrame < frame) {
                    bool v = s->predicate ? s->predicate() : true;
                    due = s->wait == WaitKind::While ? !v : v;
                }
                break;
            case WaitKind::Async: due = s->waitFrame < frame && (!s->op || s->op->isDone()); break;
            // No frame check for these two, so a routine that waits for fixed steps can resume at
            // several steps within one frame.
            case WaitKind::EndOfFrame:
            case WaitKind::FixedStep: due = true; break;
            default: due = true; break;
        }
        if (due) {
            // Taken out of the list the frame no longer needs, so resuming costs no extra count.
            const std::shared_ptr<detail::RoutineState> keep = std::move(s);
            resumeHeld(*this, keep);
        } else
            list.push_back(std::move(s));
    }
    scratch_.clear();
}

void World::addInvoke(Behaviour* b, const std::string& method, double delay, double period, bool repeating) {
    // With a period of 0, due would never move on, and the entry would run kMaxCatchUp times in
    // each frame.
    if (repeating && period <= 0) {
        ELOG_ERROR("invokeRepeating '{}' on '{}' needs a period above 0; it is called once", method, b->name());
        repeating = false;
    }
    invokes_.push_back({b, b->anchor(), method, clock_.time() + std::max(0.0, delay), period, repeating, false,
                        clock_.frameCount()});
}

// Only marks the entries, since a method called by runInvokes may cancel while the list is walked;
// runInvokes erases them at its end.
void World::cancelInvokes(const Behaviour* b, const std::string* method) {
    for (auto& e : invokes_)
        if (e.target == b && (!method || e.method == *method)) e.cancelled = true;
}

bool World::hasInvoke(const Behaviour* b, const std::string* method) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.anchor->target && e.target == b && (!method || e.method == *method)) return true;
    return false;
}

void World::runInvokes() {
    const int64_t frame = clock_.frameCount();
    const double now = clock_.time();
    const size_t n = invokes_.size();
    // Goes by index up to the old size: a called method may add entries, which wait for the next
    // run and may move the list in memory.
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled) continue;
        if (!invokes_[i].anchor->target) {
            invokes_[i].cancelled = true;  // dies with its component
            continue;
        }
        if (invokes_[i].frame >= frame || now + kEps < invokes_[i].due) continue;
        for (int k = 0; k < kMaxCatchUp; ++k) {
            Behaviour* b = invokes_[i].target;
            std::string method = invokes_[i].method;
            bool repeating = invokes_[i].repeating;
            if (!repeating) invokes_[i].cancelled = true;
            if (!b->callMethod(method)) {
                ELOG_ERROR("delayed call '{}' on '{}' has no such method", method, b->name());
                invokes_[i].cancelled = true;
            }
            InvokeEntry& e = invokes_[i];  // the list may have grown
            if (!repeating || e.cancelled || !e.anchor->target) break;
            // Counts on from the planned time, not from now, so the rate does not drift: with a
            // period of 0.5, due 1.0 and now 2.1, the calls for 1.0, 1.5 and 2.0 run and due ends
            // at 2.5.
            e.due += e.period;
            if (now + kEps < e.due) break;
        }
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
    // Delayed destroys.
    if (!delayedDestroys_.empty()) {
        auto list = std::move(delayedDestroys_);
        delayedDestroys_.clear();
        for (auto& d : list) {
            Object* o = d.target.get();
            if (!o) continue;
            if (now + kEps < d.due) {
                delayedDestroys_.push_back(std::move(d));
                continue;
            }
            if (auto* g = dynamic_cast<GameObject*>(o))
                destroy(g);
            else if (auto* c = dynamic_cast<Component*>(o))
                destroy(c);
        }
    }
}

}  // namespace engine
