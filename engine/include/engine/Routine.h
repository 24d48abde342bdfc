#pragma once
// Timed routines: C++20 coroutines started on a behaviour and resumed by the frame loop.
//
//   engine::Routine Fader::fade() {
//       co_await engine::wait::seconds(1.2f);
//       ...
//   }
//
// Keep each co_await on its own statement and refer to the owner through `this` only while
// the routine runs (a stopped routine never resumes, so the owner is alive whenever it runs).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Routine;
class World;

// Something a routine can wait on: a scene load, an HTTP request.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

namespace detail {

enum class WaitKind { None, NextFrame, Scaled, Unscaled, EndOfFrame, FixedStep, Until, While, Async, Routine };

struct RoutineState;

struct RoutinePromise;
using RoutineCoro = std::coroutine_handle<RoutinePromise>;

struct RoutineState {
    RoutineCoro handle;
    Behaviour* owner = nullptr;
    std::string name;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;  // frame in which the wait began
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
    std::vector<std::shared_ptr<RoutineState>> waiters;
};

struct RoutinePromise {
    std::shared_ptr<RoutineState> state;
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

}  // namespace detail

// The coroutine type of every routine. Hand it to Behaviour::startRoutine.
class Routine {
public:
    using promise_type = detail::RoutinePromise;
    Routine() = default;
    explicit Routine(detail::RoutineCoro h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    detail::RoutineCoro release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    detail::RoutineCoro h_;
};

// A started routine: test whether it still runs, stop it, or co_await its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : s_(std::move(s)) {}
    bool running() const { return s_ && !s_->finished && !s_->stopped; }
    explicit operator bool() const { return static_cast<bool>(s_); }
    const std::shared_ptr<detail::RoutineState>& state() const { return s_; }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(detail::RoutineCoro h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<detail::RoutineState> s_;
};

namespace wait {

struct Awaiter {
    explicit Awaiter(detail::WaitKind k, double a = 0, std::function<bool()> p = {},
                     std::shared_ptr<AsyncOperation> o = {})
        : kind(k), amount(a), predicate(std::move(p)), op(std::move(o)) {}
    detail::WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoro h);
    void await_resume() const noexcept {}
};

// Resumes after every update of the next frame.
inline Awaiter nextFrame() { return Awaiter(detail::WaitKind::NextFrame); }
// N seconds of scaled game time; never completes while the time scale is 0 (N > 0).
// Zero seconds resumes in the next frame.
inline Awaiter seconds(double n) { return Awaiter(detail::WaitKind::Scaled, n); }
// N seconds of unscaled (wall-clock) time.
inline Awaiter realSeconds(double n) { return Awaiter(detail::WaitKind::Unscaled, n); }
// At the end of this frame, after rendering.
inline Awaiter endOfFrame() { return Awaiter(detail::WaitKind::EndOfFrame); }
// After the next fixed step.
inline Awaiter fixedStep() { return Awaiter(detail::WaitKind::FixedStep); }
// Until the predicate holds (checked once a frame, from the next frame on).
inline Awaiter until(std::function<bool()> p) { return Awaiter(detail::WaitKind::Until, 0, std::move(p)); }
// While the predicate holds.
inline Awaiter whileTrue(std::function<bool()> p) { return Awaiter(detail::WaitKind::While, 0, std::move(p)); }
// Until an asynchronous operation completes (checked once a frame, from the next frame on).
inline Awaiter operation(std::shared_ptr<AsyncOperation> op) {
    return Awaiter(detail::WaitKind::Async, 0, {}, std::move(op));
}

}  // namespace wait

}  // namespace engine
