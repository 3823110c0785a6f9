#pragma once
// Runs started routines. The frame driver calls ResumeFrame after the
// updates and ResumeEndOfFrame after rendering; see Routine.h for the waits.
//
// A routine is stopped (its frame destroyed, without running further) by
// Stop, by StopAll with its key, by Clear, or when its owner's LifeToken has
// expired (checked before every resume). A routine that stops itself, or
// whose owner is destroyed from inside it, runs on to its next wait and is
// destroyed there. Start and stop are safe from inside routines.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineRecord.h"

namespace engine {

// Identifies a started routine; ids are never reused, so a stale handle
// reads as not running. A default handle refers to nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // The scheduler the frame driver runs.
    static RoutineScheduler& Main();

    // Runs the routine synchronously up to its first wait. Returns an empty
    // handle (and logs) when the routine is empty or the owner has ended; a
    // routine that ends before any wait also gives a handle, not running.
    RoutineHandle Start(Routine routine, LifeToken owner = {}, const void* key = nullptr);
    void Stop(RoutineHandle handle);
    // Stops every routine started with this key (nullptr stops nothing).
    void StopAll(const void* key);
    bool IsRunning(RoutineHandle handle) const;

    void ResumeFrame();
    void ResumeEndOfFrame();
    // Stops everything (scene teardown).
    void Clear();
    // Stops every routine but those whose owner `keep` accepts (a scene load
    // keeps the routines of the objects it keeps).
    void ClearExcept(const std::function<bool(const LifeToken& owner)>& keep);
    // Routines started and not yet ended or stopped.
    size_t Count() const;

private:
    using Record = detail::RoutineRecord;

    detail::RoutineRecord* Find(uint64_t id) const;
    bool Ready(const Record& r) const;
    void Resume(Record& r);
    void StopRecord(Record& r);
    void Settle();

    // Sorted by id (appended in id order; erasing keeps the order).
    std::vector<std::unique_ptr<Record>> records_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;      // resume passes running (a routine may start a routine)
    bool settling_ = false;  // destroying frames: their destructors may call back
    bool dirty_ = false;
};

}  // namespace engine
