#pragma once
// Bulk work that a native member does in one call: elements made, copied or
// searched, text bytes read or written. The interpreter counts scripts by a
// step budget of node evaluations; one call that walks millions of elements
// (a 16-million-element array made in a loop, the length of a long text read
// in a loop) must count as well, or a single statement in a loop freezes the
// game. The interpreter installs the meter; without one nothing is counted.
// Main thread only.
#include <cstdint>

namespace engine::reflect {

// Units are text bytes; elements weigh more, as measured against text work:
// comparing or moving an element costs about four bytes' worth, making one
// (allocating, initialising and later releasing it) about sixty-four.
constexpr int64_t kUnitsPerElement = 4;
constexpr int64_t kUnitsPerNewElement = 64;

// Receives the units of one charge; may throw to stop the work before it starts.
using WorkMeterFn = void (*)(int64_t units);

void SetWorkMeter(WorkMeterFn meter);

// Counts `units` (one per element or text byte) before the work is done.
void ChargeWork(int64_t units);

// Nothing is charged while one is alive: for bookkeeping that must not stop
// half-way (a dictionary's index updated after its entries changed).
class WorkMeterPause {
public:
    WorkMeterPause();
    ~WorkMeterPause();
    WorkMeterPause(const WorkMeterPause&) = delete;
    WorkMeterPause& operator=(const WorkMeterPause&) = delete;
};

}  // namespace engine::reflect
