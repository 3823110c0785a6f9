#pragma once
// The back-and-forth of the moving spike ball and the up-down floor: legs of
// one move amount along one axis. A pairing flag (_goingLeft, _goingDown)
// makes every turn come after two legs the same way, so the object swings
// between start - amount and start + amount at constant speed and passes its
// start in the middle of each sweep; the arrow turns only at the two ends.
#include "engine/math/Vector3.h"

namespace Nivra {

enum class LegDirection { Left, Right, Up, Down };

struct LegStep {
    LegDirection leg;
    bool flag;  // the pairing flag after the step
    bool turn;  // the arrow turns to the new leg's direction
};

// The leg after `ended`, with `flag` the pairing flag of its axis.
LegStep NextLeg(LegDirection ended, bool flag);
// The first leg for a draw r in [0, 1]: horizontal r > 0.5 goes right (flag
// set), else left; vertical r > 0.5 goes up (flag set), else down. The arrow
// always turns to it.
LegStep FirstLeg(bool horizontal, float r);
// One leg's displacement.
engine::Vector3 LegOffset(LegDirection leg, float amount);

}  // namespace Nivra
