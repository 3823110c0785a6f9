/*
 * Steps a geometric progression level by level, keeping the unrounded product apart from the
 * rounded value shown.
 */
#include "frame/HugeSequence.h"

#include <limits>

#include "engine/core/Log.h"

namespace Nivra {

HugeSequence::HugeSequence(const HugeNumber& start_, const HugeNumber& mul_, const HugeNumber& add_,
                           const HugeNumber& offset_)
    : start(start_), mul(mul_), add(add_), offset(offset_) {
    Init();
}

void HugeSequence::Init() {
    level = 0;
    state = start;
    CurrentValue = (start + offset).Rounded();
}

void HugeSequence::Next() {
    if (level == std::numeric_limits<int32_t>::max()) {
        engine::Log::Error("HugeSequence.Next: already at the largest level");
        return;
    }
    level += 1;
    // Rounding stays out of `state`: start 10 and mul 1.5, with no add or offset, show 15, then 22
    // from a state of 22.5.
    state = state * mul;
    CurrentValue = ((state + offset) + add * HugeNumber(static_cast<double>(level))).Rounded();
}

void HugeSequence::SetLevel(int32_t lvl) {
    if (lvl < level) Init();
    while (level < lvl) Next();
}

}  // namespace Nivra
