#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Log.h"

namespace engine {
namespace detail {

Routine RoutinePromise::get_return_object() { return Routine(RoutineCoro::from_promise(*this)); }

void RoutinePromise::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        ELOG_ERROR("routine '{}' ended with an error: {}", state ? state->name : "?", e.what());
    } catch (...) {
        ELOG_ERROR("routine '{}' ended with an unknown error", state ? state->name : "?");
    }
}

}  // namespace detail

void RoutineHandle::await_suspend(detail::RoutineCoro h) const {
    auto& me = h.promise().state;
    if (!me || me->stopped) return;
    me->wait = detail::WaitKind::Routine;
    s_->waiters.push_back(me);
}

void wait::Awaiter::await_suspend(detail::RoutineCoro h) {
    auto& s = h.promise().state;
    if (!s || s->stopped) return;  // a stopped routine is destroyed once it returns to the loop
    s->wait = kind;
    s->predicate = std::move(predicate);
    s->op = std::move(op);
    World& w = World::current();
    s->waitFrame = w.clock().frameCount();
    // A wait for the next frame with an amount n ends in the n-th frame from now.
    if (kind == detail::WaitKind::NextFrame && amount > 1) s->waitFrame += static_cast<int64_t>(amount) - 1;
    if (kind == detail::WaitKind::Scaled) s->until = w.clock().time() + amount;
    if (kind == detail::WaitKind::Unscaled) s->until = w.clock().unscaledTime() + amount;
    w.scheduleWait(s);
}

}  // namespace engine
