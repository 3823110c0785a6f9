#pragma once
// The state and timing of one tween or sequence, shared by the handles
// (Tween, Sequence: weak references) and TweenManager (owner).
//
// Timing: a tween's timeline is its delay followed by its loops; Goto(e)
// puts it at elapsed time e on that timeline, running the start (capture
// and OnStart) when the delay is first passed, then the value, OnUpdate and,
// at the end, OnComplete. A top-level tween advances with Goto(elapsed + dt);
// a sequence places its children on its own timeline and calls their Goto.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenValue.h"

namespace engine {

class TweenManager;

enum class LoopType { Restart, Yoyo };

namespace detail {

class TweenCore {
public:
    TweenCore(TweenManager* manager, uint64_t id, bool isSequence);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // The whole timeline: delay plus every loop (infinite when looping forever).
    double Total() const;
    // Sets the elapsed time and plays everything up to it (see above).
    void Goto(double elapsed);
    void Advance(double dt) { Goto(elapsed + dt); }
    // Runs the end step (starting first if needed) and OnComplete, then ends.
    // A forever-looping tween completes the loop it is in.
    void Complete();
    // Ends without the end step or OnComplete.
    void Kill();
    // Ends without any callback (owner gone, manager cleared).
    void Drop();
    // Frozen once started or nested: changing timing then would jump.
    bool Configurable() const { return !started && parent == nullptr; }
    bool Matches(const void* key) const;

    // --- configuration ------------------------------------------------------
    TweenManager* manager;
    const uint64_t id;
    const bool isSequence;
    const void* target = nullptr;
    LifeToken tie;
    bool realTime = false;
    double delay = 0;
    double duration = 0;  // one loop; for a sequence, grown by its children
    int loops = 1;        // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::Default;
    bool relative = false;
    std::unique_ptr<TweenValue> value;  // value tweens only
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    struct Item {
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        double at = 0;
        bool fired = false;
    };
    std::vector<Item> items;  // sequences only, in insertion order
    double lastInsertAt = 0;  // where the last child went (Join places the next there)
    TweenCore* parent = nullptr;

    // --- state --------------------------------------------------------------
    double elapsed = 0;
    bool started = false;
    bool completeFired = false;
    bool active = true;
    bool paused = false;  // a paused top-level tween keeps its place and skips Advance

private:
    void Locate(double local, int64_t& loop, double& raw, bool& finished) const;
    void Render(int64_t loop, double raw);
    void DriveChildren(double t);
    void ResetChildren();
    // Back to the start state, without callbacks (a sequence moved before it).
    void Rewind();
    void End(bool callOnKill);
    // Calls a callback slot; false once the tween has ended. The slot may be
    // replaced from inside its own call.
    bool Fire(std::function<void()>& slot);
    bool Guarded(const char* what, const std::function<void()>& fn);  // false: threw, tween dropped

    int64_t lastLoop_ = 0;
    double seqTime_ = -1;  // sequence position at the last render; -1 before the first
};

}  // namespace detail
}  // namespace engine
