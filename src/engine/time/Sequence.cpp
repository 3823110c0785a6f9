/*
 * Builds a sequence's timeline: a call locks the core, checks that it may still be edited, and
 * places something at a time in seconds. Append and Join only choose that time and leave the work
 * to Insert, as AppendCallback does with InsertCallback. They share duration, the end of the
 * timeline so far, and lastInsertAt, the start of the latest tween.
 */
#include "engine/time/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/TweenManager.h"

namespace engine {

// An inactive sequence is refused silently, a started or nested one with a warning that names the
// call.
bool Sequence::Editable(detail::TweenCore& seq, const char* what) const {
    if (!seq.active) return false;
    if (!seq.Configurable()) {
        Log::Warning(std::string("Sequence: ") + what + " refused after the sequence started or was nested");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(const TweenRef& tween) {
    auto seq = Lock();
    return Insert(seq ? static_cast<float>(seq->duration) : 0.0f, tween);
}

Sequence& Sequence::Join(const TweenRef& tween) {
    auto seq = Lock();
    return Insert(seq ? static_cast<float>(seq->lastInsertAt) : 0.0f, tween);
}

Sequence& Sequence::Insert(float seconds, const TweenRef& tween) {
    auto seq = Lock();
    if (!seq || !Editable(*seq, "Insert")) return *this;
    auto child = tween.core_.lock();
    if (!child || !child->active) {
        Log::Warning("Sequence: refused a tween that has ended");
        return *this;
    }
    // The parent test keeps a tween from being driven by two timelines.
    if (child == seq || child->started || child->parent != nullptr || child->manager != seq->manager) {
        Log::Warning("Sequence: refused a tween that started, is nested or belongs elsewhere");
        return *this;
    }
    if (child->loops < 0) {
        Log::Warning("Sequence: a forever-looping tween plays one loop inside a sequence");
        child->loops = 1;
    }
    // Negative and NaN times both fail the comparison and become 0.
    double at = seconds > 0 ? seconds : 0.0;
    child->parent = seq.get();
    seq->items.push_back(detail::TweenCore::Item{child, nullptr, at, false});
    // With duration 2, a child of total 3 placed at 1 moves the end to 4.
    seq->duration = std::max(seq->duration, at + child->Total());
    // Callbacks and intervals leave this alone, so a Join after them still lines up with the last
    // tween.
    seq->lastInsertAt = at;
    if (seq->manager) seq->manager->NoteNested();
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto seq = Lock();
    if (!seq || !Editable(*seq, "AppendInterval")) return *this;
    // No item is stored; moving the end makes the next Append start later.
    if (seconds > 0) seq->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto seq = Lock();
    return InsertCallback(seq ? static_cast<float>(seq->duration) : 0.0f, std::move(fn));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
    auto seq = Lock();
    if (!seq || !Editable(*seq, "InsertCallback") || !fn) return *this;
    double at = seconds > 0 ? seconds : 0.0;
    seq->items.push_back(detail::TweenCore::Item{nullptr, std::move(fn), at, false});
    seq->duration = std::max(seq->duration, at);
    return *this;
}

}  // namespace engine
