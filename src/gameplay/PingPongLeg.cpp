/*
 * Decides the legs of a back-and-forth movement without storing anything: the caller keeps the leg
 * and flag, starts with FirstLeg, and passes them to NextLeg whenever a leg ends. LegOffset turns
 * a leg into a displacement.
 */
#include "gameplay/PingPongLeg.h"

namespace Nivra {

namespace {
constexpr float kFirstLegSplit = 0.5f;
}

// With an amount of 5, starting Right with the flag set, the ends are 5, 0, -5, 0, 5: Left with a
// turn, Left, Right with a turn, Right. The flag tells the first leg of a pair from the second.
LegStep NextLeg(LegDirection ended, bool flag) {
    switch (ended) {
    case LegDirection::Right:
        return flag ? LegStep{LegDirection::Left, true, true} : LegStep{LegDirection::Right, true, false};
    case LegDirection::Left:
        return flag ? LegStep{LegDirection::Left, false, false} : LegStep{LegDirection::Right, false, true};
    case LegDirection::Down:
        return flag ? LegStep{LegDirection::Down, false, false} : LegStep{LegDirection::Up, false, true};
    case LegDirection::Up:
        return flag ? LegStep{LegDirection::Down, true, true} : LegStep{LegDirection::Up, true, false};
    }
    // Reached only by a value outside the four directions; the leg and flag are kept.
    return {ended, flag, false};
}

LegStep FirstLeg(bool horizontal, float r) {
    // A draw of exactly 0.5 goes left or down. Either way the flag marks this leg as the second of
    // a pair, so the next one turns back.
    const bool flag = r > kFirstLegSplit;
    if (horizontal) return {flag ? LegDirection::Right : LegDirection::Left, flag, true};
    return {flag ? LegDirection::Up : LegDirection::Down, flag, true};
}

engine::Vector3 LegOffset(LegDirection leg, float amount) {
    switch (leg) {
    case LegDirection::Left: return {-amount, 0, 0};
    case LegDirection::Right: return {amount, 0, 0};
    case LegDirection::Up: return {0, amount, 0};
    case LegDirection::Down: return {0, -amount, 0};
    }
    return {};
}

}  // namespace Nivra
