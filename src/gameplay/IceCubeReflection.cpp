// Script view of the ice stack: capacity, colours and the stack operations.
#include "gameplay/IceCube.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

// Scripts get the count through a property with only a getter, so they change it through the
// stack's methods, which also redraw the bar. The renderer, the equipped skin and the sound
// callback are not registered here.
void RegisterIceCubeType() {
    auto r = WexScript::RegisterComponent<IceCube>("Nivra.IceCube");
    // The casts pick one overload each, and both IncreaseCapacity versions share a script name.
    // The tuning fields and isInBoost are bound as bare members: writing isInBoost repaints
    // nothing, and a new PlatformHeight shows at the next UpdateStackSize.
    r.Field("FloorLayer", &IceCube::FloorLayer)
        .Field("ClassicIceColor", &IceCube::ClassicIceColor)
        .Field("BoostIceColor", &IceCube::BoostIceColor)
        .Field("PlatformHeight", &IceCube::PlatformHeight)
        .Field("isInBoost", &IceCube::isInBoost)
        .Property("PlateformCapacity", [](const IceCube& c) { return c.PlateformCapacity(); })
        .Method("Init", &IceCube::Init)
        .Method("IncreaseCapacity", static_cast<void (IceCube::*)(bool)>(&IceCube::IncreaseCapacity))
        .Method("IncreaseCapacity", static_cast<void (IceCube::*)(float)>(&IceCube::IncreaseCapacity))
        .Method("ConsumePlatform", &IceCube::ConsumePlatform)
        .Method("UpdateStackSize", &IceCube::UpdateStackSize)
        .Method("EmptyBarAnim", &IceCube::EmptyBarAnim)
        .Method("ConsumePlatformEffect", &IceCube::ConsumePlatformEffect)
        .Method("IncreasePlatfoemEffect", &IceCube::IncreasePlatfoemEffect)
        .Method("RefreshVisual", &IceCube::RefreshVisual)
        .Method("Shatter", &IceCube::Shatter)
        .Method("ShatterAll", &IceCube::ShatterAll)
        .Method("ResetPos", &IceCube::ResetPos)
        .Method("CheckSqueeze", &IceCube::CheckSqueeze)
        .Method("SqueezeKeepCount", &IceCube::SqueezeKeepCount);
    // Object references are bound through HandleField instead of Field, since these members are
    // handles and not plain values.
    WexScript::HandleField(r, "MaxIceCubePos", &IceCube::MaxIceCubePos);
    WexScript::HandleField(r, "Ice", &IceCube::Ice);
    WexScript::HandleField(r, "IcePiecePrefab", &IceCube::IcePiecePrefab);
    WexScript::HandleField(r, "IceConsumptionPrefab", &IceCube::IceConsumptionPrefab);
    WexScript::HandleField(r, "AddIceFX", &IceCube::AddIceFX);
    WexScript::HandleField(r, "IceRoot", &IceCube::IceRoot);
    WexScript::HandleField(r, "IceComsuptionFXRoot", &IceCube::IceComsuptionFXRoot);
    WexScript::HandleField(r, "IceComsuptionFX", &IceCube::IceComsuptionFX);
    WexScript::HandleField(r, "CleanRoot", &IceCube::CleanRoot);
}

}  // namespace Nivra
