#pragma once
// Resumable routines on C++20 coroutines. A function returning Routine may
// co_await the waits below or another Routine:
//
//   Routine Blink(Light* light) {
//       light->on = true;                 // runs inside Start, synchronously
//       co_await WaitSeconds{0.5f};       // game time: stops at time scale 0
//       light->on = false;
//       co_await WaitRealSeconds{1.0f};   // unscaled time
//       WaitUntil ready{[light] { return light->ready; }};
//       co_await ready;                   // named: see the compiler note below
//       co_await FadeOut(light);          // a nested Routine, run to its end
//   }
//   RoutineScheduler::Main().Start(Blink(light), component->Life(), component);
//
// Design: the coroutine starts suspended and only the scheduler resumes it.
// Each started routine has one record in the scheduler; the waits write what
// they wait for into that record, and the scheduler resumes the innermost
// awaiting coroutine when the wait is over. A nested Routine is entered by
// symmetric transfer and hands control back to its parent at its end, so a
// chain of nested routines costs no scheduler work. Stopping destroys the
// outermost frame, which destroys the nested ones it holds.
//
// Every wait but WaitEndOfFrame is checked from the frame after it began
// (never in the same frame). WaitEndOfFrame resumes in the same frame after
// rendering. An exception escaping a routine is logged and ends the routine.
//
// Compiler note: g++ 12 destroys a lambda temporary inside a co_await operand
// twice, so `co_await WaitUntil{[s = std::string()] {...}}` is a use-after-free
// whenever a capture has a destructor. Name the awaiter first, as above.
#include <coroutine>
#include <functional>

namespace engine {

namespace detail {
struct RoutineRecord;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineRecord* record = nullptr;  // set when started or awaited
        std::coroutine_handle<> continuation;     // parent awaiting this one
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Gives the frame to the caller (the scheduler), which must destroy it.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // Awaiting a Routine runs it to its end inside the awaiting routine.
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Resumes in the next frame's routine pass.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in this frame, after rendering.
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Game seconds (scaled; never ends while the time scale stays 0).
struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Unscaled seconds: runs on at time scale 0. Counts the frame driver's
// unscaled deltas, so headless runs with a fixed delta stay deterministic.
struct WaitRealSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Checked once per frame in the routine pass, from the next frame on. A
// condition that throws is logged and ends the routine.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// As WaitUntil with the condition negated.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
