#pragma once
// Scheduler-private bookkeeping of one started routine; shared by the waits
// (which fill in what is awaited) and RoutineScheduler (which resumes).
#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/LifeToken.h"

namespace engine::detail {

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

struct RoutineRecord {
    uint64_t id = 0;
    LifeToken owner;
    const void* key = nullptr;
    std::coroutine_handle<> root;  // owned: destroyed with the record
    std::coroutine_handle<> leaf;  // innermost coroutine, resumed when the wait ends

    WaitKind wait = WaitKind::None;
    int64_t waitFrame = 0;   // frame in which the wait began
    double deadline = 0;     // game or unscaled time, for the seconds waits
    std::function<bool()> until;

    bool done = false;     // ran to its end
    bool failed = false;   // an exception ended it
    bool stopped = false;  // to be destroyed at the next settle

    RoutineRecord() = default;
    RoutineRecord(const RoutineRecord&) = delete;
    RoutineRecord& operator=(const RoutineRecord&) = delete;
    ~RoutineRecord() {
        if (root) root.destroy();
    }
};

}  // namespace engine::detail
