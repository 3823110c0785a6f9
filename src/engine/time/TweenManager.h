#pragma once
// Owns and plays every tween and sequence. The frame driver calls Advance
// once per frame (after LateUpdate) with the frame's scaled and unscaled
// deltas; each tween takes the one its SetUpdate chose.
//
//   auto& tweens = TweenManager::Main();
//   tweens.To<Vector3>([t] { return t->position; }, [t](Vector3 p) { t->position = p; },
//                      Vector3(0, 2, 0), 0.5f, t, component->Life())
//         .SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
//
// A tween counts from the first Advance after it was made; tweens made
// during an Advance (from a callback) first move on the next one. Creating,
// killing and completing from inside callbacks is safe.
//
// Capacity: SetCapacity sets how many tweens and sequences may be alive at
// once before a warning; going past it raises the capacity (doubling) rather
// than refusing a tween, so gameplay never loses an animation to a limit.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenCore.h"
#include "engine/time/TweenValue.h"

namespace engine {

class TweenManager {
public:
    // The usual count of simultaneous tweens and sequences in a scene.
    static constexpr int DefaultTweenCapacity = 200;
    static constexpr int DefaultSequenceCapacity = 50;

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    static TweenManager& Main();

    // Tweens a value from what the getter returns at the start to `end`.
    // T: float, Vector2, Vector3, Vector4, Color or Quaternion. The getter and
    // setter are called only while the tween is active; tie the tween to the
    // owner of what they capture so it dies with it.
    template <typename T>
    Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
             T end, float duration, const void* target = nullptr, LifeToken tie = {}) {
        return MakeTween(std::make_unique<detail::GetSetValue<T>>(std::move(getter), std::move(setter), end),
                         duration, target, std::move(tie));
    }
    // A value with no object: reports lerp(from, to, eased) on every update.
    Tween Value(float from, float to, float duration, std::function<void(float)> onValue,
                const void* target = nullptr, LifeToken tie = {});
    Sequence NewSequence(const void* target = nullptr, LifeToken tie = {});

    void Advance(float scaledDt, float unscaledDt);
    // Kills (or completes) every top-level tween and sequence with this
    // target, and every sequence holding a child with it. Returns how many.
    int KillAll(const void* target, bool complete = false);
    int CompleteAll(const void* target) { return KillAll(target, true); }
    bool IsTweening(const void* target) const;
    // Ends everything without callbacks (scene teardown).
    void Clear();
    // Ends, without callbacks, every top-level tween and sequence but those
    // `keep` accepts by tie or target (a scene load keeps its kept objects' ones).
    void ClearExcept(const std::function<bool(const LifeToken& tie, const void* target)>& keep);

    // Not positive values are logged and refused.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return tweenCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }
    // Alive now (sequence children included in the tweens).
    int AliveTweens() const { return aliveTweens_; }
    int AliveSequences() const { return aliveSequences_; }

private:
    friend class detail::TweenCore;
    friend class Sequence;

    Tween MakeTween(std::unique_ptr<detail::TweenValue> value, float duration, const void* target, LifeToken tie);
    std::shared_ptr<detail::TweenCore> MakeCore(bool sequence, const void* target, LifeToken tie);
    void NoteEnded(const detail::TweenCore& core);
    void NoteNested() { dirty_ = true; }
    void Settle();

    std::vector<std::shared_ptr<detail::TweenCore>> top_;  // played by Advance, in creation order
    uint64_t nextId_ = 1;
    int depth_ = 0;  // Advance or KillAll running
    bool dirty_ = false;
    int tweenCapacity_ = DefaultTweenCapacity;
    int sequenceCapacity_ = DefaultSequenceCapacity;
    int aliveTweens_ = 0;
    int aliveSequences_ = 0;
};

}  // namespace engine
