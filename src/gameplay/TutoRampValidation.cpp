/*
 * Decides whether a drawn stroke follows a tutorial line. The stroke is known by its last segment,
 * and the helpers walk back over the PreviousRamp links to find its start and its earlier
 * segments. A lenient line looks at the end point alone; a strict one needs start, reach, angle
 * and straightness to hold together.
 */
#include "gameplay/TutoRampValidation.h"

#include <string>

#include "engine/core/Log.h"
#include "gameplay/Ramp.h"

namespace Nivra {

using engine::Vector3;

namespace {
const char* Truth(bool b) { return b ? "True" : "False"; }
}  // namespace

bool TutoRampValidation::IsTutoRampValid(const Ramp* lastRamp, const TutoRampLine& zone) {
    if (!lastRamp) return false;
    const Vector3 start = GetChainedRampStartPos(lastRamp);
    const Vector3 end = lastRamp->EndPos;
    const Vector3 L = zone.P1 - zone.P0;
    const float len = L.Magnitude();
    const Vector3 u = L.Normalized();
    const Vector3 v = end - zone.P0;

    // Distance counts in any direction here; where the stroke started and its shape do not matter.
    if (!zone.RequirePerfectDrawing) return v.Magnitude() > kLenientMinEndDistance;

    const bool goodStart = (start - zone.P0).Magnitude() < kStartTolerance;
    // Projects the stroke's end onto the line. For a length of 10, an end 9.2 along it passes, as
    // 9.2 > 9; overshooting passes too.
    const bool endReached = Vector3::Dot(v, u) > len - kEndTolerance;
    // A line of no length has no direction to match.
    const bool angleGood = len > 0 && Vector3::Angle(u, v) < kMaxAngleDegrees;
    const bool straight = TutoRampIsStraight(lastRamp);
    engine::Log::Info(std::string(" Good Start ? ") + Truth(goodStart));
    engine::Log::Info(std::string(" End reached ? ") + Truth(endReached));
    engine::Log::Info(std::string(" Ranp is straight ? ") + Truth(straight));
    engine::Log::Info(std::string(" Ang is good ? ") + Truth(angleGood));
    return goodStart && endReached && angleGood && straight;
}

bool TutoRampValidation::TutoRampIsStraight(const Ramp* lastRamp) {
    const std::vector<const Ramp*> graph = CreateRampGraph(lastRamp);
    for (const Ramp* r : graph) {
        const Ramp* p = r->PreviousRamp.Get();
        if (!p) continue;  // the stroke's first segment
        if (!PointsAreAligned(r->EndPos - r->StartPos, p->EndPos - p->StartPos)) return false;
        // Each end must lie further right than the one before. This rejects a stroke that doubles
        // back, which the alignment test alone lets through.
        if (!(r->EndPos.x > p->EndPos.x)) return false;
    }
    return true;
}

std::vector<const Ramp*> TutoRampValidation::CreateRampGraph(const Ramp* lastRamp) {
    std::vector<const Ramp*> out;
    if (!lastRamp) return out;
    // The comparison with lastRamp ends a loop that leads back to it; the length limit ends one
    // that does not.
    for (const Ramp* r = lastRamp->PreviousRamp.Get(); r && r != lastRamp; r = r->PreviousRamp.Get()) {
        if (static_cast<int>(out.size()) >= kMaxChainLength) {
            engine::Log::Error("TutoRampValidation: ramp chain loops");
            break;
        }
        out.push_back(r);
    }
    return out;
}

bool TutoRampValidation::PointsAreAligned(Vector3 from, Vector3 to) {
    // The absolute value makes opposite directions count as aligned: a cosine of -1 passes like 1.
    return std::fabs(Vector3::Dot(from.Normalized(), to.Normalized())) > kAlignedCosine;
}

Vector3 TutoRampValidation::GetChainedRampStartPos(const Ramp* endRamp) {
    if (!endRamp) return Vector3::zero();
    const Ramp* first = endRamp;
    int steps = 0;
    // Stops under the same two conditions as CreateRampGraph. A stroke of one segment skips the
    // loop and returns its own StartPos.
    for (const Ramp* r = endRamp->PreviousRamp.Get(); r && r != endRamp && steps < kMaxChainLength;
         r = r->PreviousRamp.Get(), ++steps)
        first = r;
    return first->StartPos;
}

}  // namespace Nivra
