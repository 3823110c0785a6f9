/*
 * Connects coroutines to the scheduler through a shared RoutineRecord. Awaiting a nested Routine
 * passes the record down and jumps into the child; a wait stores its kind and its deadline or
 * condition in the record and suspends. At the end of a routine, FinalAwaiter either returns to
 * the parent or marks the record done.
 */
#include "engine/time/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/RoutineRecord.h"
#include "engine/time/Time.h"

namespace engine {

using detail::RoutineRecord;
using detail::WaitKind;

namespace {

RoutineRecord* Begin(Routine::Handle h, WaitKind kind) {
    RoutineRecord* r = h.promise().record;
    // Only the scheduler resumes routines, and it always sets the record first.
    r->leaf = h;
    r->wait = kind;
    r->waitFrame = Time::frameCount();
    return r;
}

double NonNegative(double seconds) { return seconds > 0 ? seconds : 0.0; }  // NaN -> 0

}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // The parent stays suspended at its co_await, so none of its later code runs after a
        // nested failure.
        if (p.record && p.record->failed) return std::noop_coroutine();  // abandon the chain
        return p.continuation;
    }
    if (p.record) p.record->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception in flight to learn its type. Final suspension follows this
        // function, so failed is set in time for FinalAwaiter to read it.
        throw;
    } catch (const std::exception& ex) {
        Log::Exception(std::string("Routine threw: ") + ex.what());
    } catch (...) {
        Log::Exception("Routine threw an unknown exception");
    }
    if (record) record->failed = true;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    child.promise().continuation = parent;
    // Has to be set before the child runs, because its first wait reaches the record through its
    // own promise.
    child.promise().record = parent.promise().record;
    return child;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept { Begin(h, WaitKind::NextFrame); }

void WaitEndOfFrame::await_suspend(Routine::Handle h) const noexcept { Begin(h, WaitKind::EndOfFrame); }

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Begin(h, WaitKind::GameSeconds)->deadline = Time::timeAsDouble() + NonNegative(seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
    Begin(h, WaitKind::RealSeconds)->deadline = Time::unscaledTimeAsDouble() + NonNegative(seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineRecord* r = Begin(h, WaitKind::Until);
    r->until = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
    RoutineRecord* r = Begin(h, WaitKind::Until);
    // Negated here, so a record needs just one kind of condition wait.
    r->until = [c = std::move(condition)] { return !c(); };
}

}  // namespace engine
