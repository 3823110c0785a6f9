/*
 * Turns elapsed time into a loop number and a progress from 0 to 1, then applies an eased value or
 * moves a sequence's children to their own local times. Time arrives through Goto, which starts
 * the tween once, locates the loop, renders and fires the callbacks, in that order. Callbacks,
 * getters and setters can end the tween while they run, so active is tested again after them
 * before more state is touched. Ending drops the children and reports to the manager before onKill
 * runs.
 */
#include "engine/time/TweenCore.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/TweenManager.h"

namespace engine::detail {

namespace {

// As for routine deadlines: summed float deltas must not cost an extra frame.
constexpr double kTolerance = 1e-6;

}  // namespace

TweenCore::TweenCore(TweenManager* m, uint64_t tweenId, bool sequence)
    : manager(m), id(tweenId), isSequence(sequence) {
    if (sequence) ease = Ease::Linear;
}

double TweenCore::Total() const {
    if (duration <= 0) return delay;  // ends at once, loops or not
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

bool TweenCore::Matches(const void* key) const {
    if (key == nullptr) return false;
    if (target == key) return true;
    for (const Item& it : items)
        if (it.tween && it.tween->Matches(key)) return true;
    return false;
}

void TweenCore::Locate(double local, int64_t& loop, double& raw, bool& finished) const {
    const bool yoyo = loopType == LoopType::Yoyo;
    // With duration 2 and 3 loops, a local time of 5.9999995 already counts as the end. The last
    // loop is then 2, so a yoyo rests at 1; with 2 loops it would be loop 1 and rest at 0.
    if (duration <= 0 || (loops >= 0 && local + kTolerance >= duration * loops)) {
        finished = true;
        loop = loops > 0 ? loops - 1 : 0;
        raw = yoyo && loop % 2 == 1 ? 0.0 : 1.0;
        return;
    }
    finished = false;
    // The tolerance can round up into the next loop, which makes pos slightly negative: duration
    // 0.5 and local 0.9999995 give n = 2 and pos = -0.000001, clamped to 0 below.
    double n = std::floor((local + kTolerance) / duration);
    double pos = (local - n * duration) / duration;
    pos = pos < 0 ? 0 : (pos > 1 ? 1 : pos);
    // Casting a double beyond the int64_t range is undefined, hence the cap.
    loop = static_cast<int64_t>(n < 4e18 ? n : 4e18);
    raw = yoyo && loop % 2 == 1 ? 1.0 - pos : pos;
}

void TweenCore::Goto(double e) {
    if (!active) return;
    if (tie.Expired()) {
        Drop();
        return;
    }
    elapsed = e;
    if (e < delay) {
        // Only a sequence moving back brings a started child here.
        if (started) Rewind();
        return;
    }
    if (!started) {
        // Set before user code runs, so a Complete call from inside onStart does not start the
        // tween again.
        started = true;
        if (value && !Guarded("start", [this] { value->Capture(relative); })) return;
        if (!Fire(onStart)) return;
    }
    int64_t loop = 0;
    double raw = 0;
    bool finished = false;
    Locate(e - delay, loop, raw, finished);
    Render(loop, raw);
    if (!active || !Fire(onUpdate)) return;
    if (!finished) {
        // A child moved back from its end may complete again when it next gets there.
        completeFired = false;
        return;
    }
    if (completeFired) return;
    completeFired = true;
    if (!Fire(onComplete)) return;
    // A child stays active at its end, because a looping or reversing sequence may play it again.
    if (parent == nullptr) End(true);
}

void TweenCore::Render(int64_t loop, double raw) {
    if (!isSequence) {
        float eased = Easing::Evaluate(ease, static_cast<float>(raw));
        if (value) Guarded("update", [this, eased] { value->Apply(eased); });
        return;
    }
    double t = Easing::Evaluate(ease, static_cast<float>(raw)) * duration;
    if (loop != lastLoop_) {
        // Close the loop we were in, then open the new one.
        DriveChildren(loopType == LoopType::Yoyo && lastLoop_ % 2 == 1 ? 0 : duration);
        if (!active) return;
        lastLoop_ = loop;
        // A yoyo's way back keeps seqTime_ at the end. After a reset to -1 the next move would
        // count as forward and fire the callbacks again.
        if (!(loopType == LoopType::Yoyo && loop % 2 == 1)) ResetChildren();
    }
    DriveChildren(t);
}

void TweenCore::DriveChildren(double t) {
    const bool forward = t >= seqTime_;
    for (Item& it : items) {
        if (it.callback) {
            // Callbacks fire when the play head passes them going forward.
            if (forward && !it.fired && it.at <= t + kTolerance) {
                it.fired = true;
                if (!Fire(it.callback)) return;
            }
            continue;
        }
        TweenCore& c = *it.tween;
        if (!c.active) continue;  // dropped (its owner ended): stays out
        double local = t - it.at;
        double total = c.Total();
        if (local < 0) {
            // Rewind zeroes elapsed, so a child the play head has left behind is put back once,
            // not on each update.
            if (c.started && c.elapsed > 0) c.Rewind();
        } else if (local + kTolerance >= total) {
            // A child passed in one large step still lands on its exact end. Once complete it is
            // not rendered again, so it does not overwrite a value that a later child now drives.
            if (!c.completeFired) c.Goto(total);
        } else {
            c.Goto(local);
        }
        if (!active) return;
    }
    seqTime_ = t;
}

void TweenCore::ResetChildren() {
    seqTime_ = -1;
    for (Item& it : items) {
        it.fired = false;
        if (!it.tween) continue;
        it.tween->completeFired = false;
        if (it.tween->isSequence) {
            it.tween->lastLoop_ = 0;
            it.tween->ResetChildren();
        }
    }
}

// Leaves started set, so playing again neither captures the start value anew nor repeats onStart.
void TweenCore::Rewind() {
    elapsed = 0;
    completeFired = false;
    if (!started) return;
    if (!isSequence) {
        Render(0, 0.0);
        return;
    }
    lastLoop_ = 0;
    ResetChildren();
    // Latest child first, so where children share a value the earliest wins.
    for (auto it = items.rbegin(); it != items.rend() && active; ++it)
        if (it->tween && it->tween->active) it->tween->Rewind();
}

void TweenCore::Complete() {
    if (!active) return;
    if (parent != nullptr) {
        Log::Warning("Tween: a tween inside a sequence completes with its sequence");
        return;
    }
    if (loops < 0) {
        // Forever: finish the loop we are in.
        double n = started && duration > 0 ? std::floor((elapsed - delay + kTolerance) / duration) : 0;
        // With delay 1, duration 2 and elapsed 6, two loops are done, so loops becomes 3 and
        // Total() 7.
        loops = static_cast<int>(n + 1 < 2e9 ? n + 1 : 2e9);
    }
    Goto(Total());
    if (active) End(true);  // already past its end (zero duration completed earlier)
}

void TweenCore::Kill() {
    if (!active) return;
    if (parent != nullptr) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    End(true);
}

void TweenCore::Drop() {
    if (active) End(false);
}

void TweenCore::End(bool callOnKill) {
    active = false;
    for (Item& it : items)
        if (it.tween) it.tween->Drop();
    if (manager) manager->NoteEnded(*this);
    // NoteEnded may already have released the manager's reference, so this call relies on the
    // caller holding one, as a handle's locked pointer does.
    if (callOnKill) Fire(onKill);
}

// A callback that throws is logged and the tween plays on, whereas Guarded drops the tween.
bool TweenCore::Fire(std::function<void()>& slot) {
    if (!slot) return active;
    // Moved out while it runs, so a callback that sets a new one does not
    // destroy itself mid-call.
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Exception(std::string("Tween callback threw: ") + ex.what());
    } catch (...) {
        Log::Exception("Tween callback threw an unknown exception");
    }
    if (!slot) slot = std::move(fn);
    return active;
}

bool TweenCore::Guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
        return active;
    } catch (const std::exception& ex) {
        Log::Exception(std::string("Tween ") + what + " threw: " + ex.what() + "; tween dropped");
    } catch (...) {
        Log::Exception(std::string("Tween ") + what + " threw an unknown exception; tween dropped");
    }
    Drop();
    return false;
}

}  // namespace engine::detail
