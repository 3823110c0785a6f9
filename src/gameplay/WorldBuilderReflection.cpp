// Script view of the level builder: its tuning and the end line. Generation
// returns the native grid, so scripts start it through the game controller.
#include "gameplay/WorldBuilder.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterWorldBuilderType() {
    using W = WorldBuilder;
    WexScript::RegisterComponent<W>("Nivra.WorldBuilder")
        .Property("Instance", [] { return W::Instance(); })
        .Field("FloorHeight", &W::FloorHeight)
        .Field("NBFloors", &W::NBFloors)
        .Field("CreateSameLevel", &W::CreateSameLevel)
        .Method("CleanWorld", &W::CleanWorld)
        .Method("EndLinePosX", &W::EndLinePosX)
        .Method("GetColumnNb", &W::GetColumnNb);
}

}  // namespace Nivra
