#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

using detail::WaitKind;

namespace {

// Deadlines are met within this tolerance, so float deltas summed in double
// (50 x 0.02f falls just short of 1) do not cost an extra frame.
constexpr double kDeadlineTolerance = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Frames may stop other routines from their destructors; let them.
    settling_ = true;
    std::vector<std::unique_ptr<Record>> doomed = std::move(records_);
    records_.clear();
    doomed.clear();
}

RoutineScheduler& RoutineScheduler::Main() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(Routine routine, LifeToken owner, const void* key) {
    if (!routine.Valid() || routine.Done()) {
        Log::Warning("RoutineScheduler: refused an empty routine");
        return {};
    }
    if (owner.Expired()) {
        Log::Warning("RoutineScheduler: refused a routine whose owner has ended");
        return {};
    }
    auto record = std::make_unique<Record>();
    Record& r = *record;
    r.id = nextId_++;
    r.owner = std::move(owner);
    r.key = key;
    Routine::Handle h = routine.Release();
    h.promise().record = &r;
    r.root = h;
    r.leaf = h;
    records_.push_back(std::move(record));
    ++passDepth_;  // keep the vector stable while the first segment runs
    Resume(r);
    --passDepth_;
    RoutineHandle handle{r.id};
    Settle();
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Record* r = Find(handle.id)) {
        StopRecord(*r);
        Settle();
    }
}

void RoutineScheduler::StopAll(const void* key) {
    if (key == nullptr) return;
    for (auto& r : records_)
        if (r->key == key) StopRecord(*r);
    Settle();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Record* r = Find(handle.id);
    return r && !r->stopped && r->owner.Alive();
}

void RoutineScheduler::ResumeFrame() {
    ++passDepth_;
    // Routines started during the pass have run their first segment already.
    const size_t end = records_.size();
    for (size_t i = 0; i < end; ++i) {
        Record& r = *records_[i];
        if (r.stopped) continue;
        if (r.owner.Expired()) {
            StopRecord(r);
            continue;
        }
        if (r.wait == WaitKind::EndOfFrame || r.waitFrame >= Time::frameCount()) continue;
        if (Ready(r)) Resume(r);
    }
    --passDepth_;
    Settle();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++passDepth_;
    // A routine that waits for the end of frame again from here, or is
    // started here, waits for the next frame's end.
    const size_t end = records_.size();
    for (size_t i = 0; i < end; ++i) {
        Record& r = *records_[i];
        if (r.stopped || r.wait != WaitKind::EndOfFrame) continue;
        if (r.owner.Expired()) {
            StopRecord(r);
            continue;
        }
        Resume(r);
    }
    --passDepth_;
    Settle();
}

void RoutineScheduler::Clear() {
    for (auto& r : records_) StopRecord(*r);
    Settle();
}

void RoutineScheduler::ClearExcept(const std::function<bool(const LifeToken& owner)>& keep) {
    for (auto& r : records_)
        if (!(r->owner.IsTied() && r->owner.Alive() && keep && keep(r->owner))) StopRecord(*r);
    Settle();
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const auto& r : records_)
        if (!r->stopped && r->owner.Alive()) ++n;
    return n;
}

detail::RoutineRecord* RoutineScheduler::Find(uint64_t id) const {
    if (id == 0) return nullptr;
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const std::unique_ptr<Record>& r, uint64_t v) { return r->id < v; });
    if (it == records_.end() || (*it)->id != id) return nullptr;
    return it->get();
}

bool RoutineScheduler::Ready(const Record& r) const {
    switch (r.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::EndOfFrame: return false;
        case WaitKind::GameSeconds: return Time::timeAsDouble() + kDeadlineTolerance >= r.deadline;
        case WaitKind::RealSeconds: return Time::unscaledTimeAsDouble() + kDeadlineTolerance >= r.deadline;
        case WaitKind::Until: return true;  // the condition is evaluated in Resume, which may throw
    }
    return false;
}

void RoutineScheduler::Resume(Record& r) {
    if (r.wait == WaitKind::Until) {
        bool met = false;
        try {
            met = r.until();
        } catch (const std::exception& ex) {
            Log::Exception(std::string("Routine wait condition threw: ") + ex.what());
            StopRecord(r);
            return;
        } catch (...) {
            Log::Exception("Routine wait condition threw an unknown exception");
            StopRecord(r);
            return;
        }
        // The condition may have stopped this routine (or destroyed its owner).
        if (!met || r.stopped || r.owner.Expired()) return;
        r.until = nullptr;
    }
    r.wait = WaitKind::None;
    r.leaf.resume();
    if (r.done || r.failed) StopRecord(r);
}

void RoutineScheduler::StopRecord(Record& r) {
    if (r.stopped) return;
    r.stopped = true;
    dirty_ = true;
}

void RoutineScheduler::Settle() {
    if (passDepth_ > 0 || settling_ || !dirty_) return;
    settling_ = true;
    std::vector<std::unique_ptr<Record>> doomed;
    auto keep = std::stable_partition(records_.begin(), records_.end(),
                                      [](const std::unique_ptr<Record>& r) { return !r->stopped; });
    std::move(keep, records_.end(), std::back_inserter(doomed));
    records_.erase(keep, records_.end());
    dirty_ = false;
    // Destroying frames runs their destructors, which may stop or start routines;
    // records_ is consistent by now.
    doomed.clear();
    settling_ = false;
    if (dirty_) Settle();
}

}  // namespace engine
