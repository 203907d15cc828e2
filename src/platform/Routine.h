#pragma once
// Timed routines written as C++20 coroutines:
//
//   Routine GameManager::currentTimeVal() {
//       co_await WaitSeconds{10};
//       ...
//   }
//   startRoutine(currentTimeVal());
//
// A routine belongs to the component that started it: it dies with that component, and
// with its object's deactivation. Waits count game time, so a time scale of 0 freezes them.
// The coroutine machinery lives behind this one header on purpose.
#include "platform/Compat.h"
#include <cstddef>
#include <exception>
#include <utility>

namespace tw {

enum class WaitKind { None, GameSeconds, RealSeconds, EndOfFrame, NextFrame };

struct RoutinePromiseBase {
    WaitKind waitKind = WaitKind::None;
    double waitUntil = 0;  // clock value at which the routine may resume
    float waitSeconds = 0;
    bool done = false;
};

class Routine {
public:
    struct promise_type : RoutinePromiseBase {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames come from lists of freed ones, by size: the blink, the clock and the day's
        // checks start again every few seconds, and would each cost an allocation.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Suspends for a number of seconds of game time.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        h.promise().waitKind = WaitKind::GameSeconds;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Suspends for a number of seconds of real time (runs while the game is paused).
struct WaitSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        h.promise().waitKind = WaitKind::RealSeconds;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Suspends until the current frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        h.promise().waitKind = WaitKind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

// Suspends until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        h.promise().waitKind = WaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
};

}  // namespace tw
