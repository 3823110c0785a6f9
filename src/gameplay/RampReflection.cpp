// Script view of a ramp segment: its placement, flags and break operations.
#include "gameplay/Ramp.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

// The quoted names are what scripts use, so a C++ member can be renamed without breaking scripts
// as long as its string stays. Properties are computed from the segment at each read and are given
// no setter. Methods are bound by plain member pointer, so adding an overload of one, such as a
// second Refresh, makes its line ambiguous until the pointer is cast.
void RegisterRampType() {
    auto r = WexScript::RegisterComponent<Ramp>("Nivra.Ramp");
    r.Field("OverrideWidth", &Ramp::OverrideWidth)
        .Field("OverridedWidth", &Ramp::OverridedWidth)
        .Field("ThicknessScale", &Ramp::ThicknessScale)
        .Field("StartPos", &Ramp::StartPos)
        .Field("EndPos", &Ramp::EndPos)
        .Field("UVStart", &Ramp::UVStart)
        .Field("ZOffset", &Ramp::ZOffset)
        .Field("IsBoostRamp", &Ramp::IsBoostRamp)
        .Field("Destroyed", &Ramp::Destroyed)
        .Field("Unbreakable", &Ramp::Unbreakable)
        // Derived values read as properties, as scripts write them (ramp.Angle).
        .Property("UVEnd", [](const Ramp& ramp) { return ramp.UVEnd(); })
        .Property("IsGoingBackward", [](const Ramp& ramp) { return ramp.IsGoingBackward(); })
        .Property("Angle", [](const Ramp& ramp) { return ramp.Angle(); })
        .Property("LeftMostPoint", [](const Ramp& ramp) { return ramp.LeftMostPoint(); })
        .Method("Refresh", &Ramp::Refresh)
        .Method("SpawnSprinkles", &Ramp::SpawnSprinkles)
        .Method("RefreshSprinkles", &Ramp::RefreshSprinkles)
        .Method("Grow", &Ramp::Grow)
        .Method("ChainExplode", &Ramp::ChainExplode)
        .Method("Explode", &Ramp::Explode)
        .Method("Destroy", &Ramp::Destroy)
        .Method("Width", &Ramp::Width)
        .Method("Thickness", &Ramp::Thickness);
    // The neighbour links and the collider are handles, so they go through HandleField on the kept
    // registration r instead of joining the chain above.
    WexScript::HandleField(r, "PreviousRamp", &Ramp::PreviousRamp);
    WexScript::HandleField(r, "NextRamp", &Ramp::NextRamp);
    WexScript::HandleField(r, "BoxColl", &Ramp::BoxColl);
}

}  // namespace Nivra
