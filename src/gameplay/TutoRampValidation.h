#pragma once
// Whether a stroke drawn in a tutorial zone traces the zone's line, and the
// geometric tests behind it. Free functions on the stroke's segments, so the
// game controller's tutorial check can call them as they are.
#include <vector>

#include "engine/math/Vector3.h"

namespace Nivra {

class Ramp;

// What a tutorial zone supplies for its line: the first two line points and
// whether the stroke must follow the line closely.
struct TutoRampLine {
    engine::Vector3 P0;
    engine::Vector3 P1;
    bool RequirePerfectDrawing = false;
};

class TutoRampValidation {
public:
    // A lenient line accepts any stroke ending farther than this from P0.
    static constexpr float kLenientMinEndDistance = 3;
    // Strict line: start within this of P0, end within this of P1 along the line.
    static constexpr float kStartTolerance = 1;
    static constexpr float kEndTolerance = 1;
    static constexpr float kMaxAngleDegrees = 8;
    // |cos| above this: directions within about 18.2 degrees.
    static constexpr float kAlignedCosine = 0.95f;
    // Chains are never this long; a longer walk means a loop in the links.
    static constexpr int kMaxChainLength = 100000;

    static bool IsTutoRampValid(const Ramp* lastRamp, const TutoRampLine& zone);
    static bool TutoRampIsStraight(const Ramp* lastRamp);
    // The segments before lastRamp, nearest first.
    static std::vector<const Ramp*> CreateRampGraph(const Ramp* lastRamp);
    static bool PointsAreAligned(engine::Vector3 from, engine::Vector3 to);
    static engine::Vector3 GetChainedRampStartPos(const Ramp* endRamp);
};

}  // namespace Nivra
