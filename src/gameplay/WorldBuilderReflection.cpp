// Script view of the level builder: its tuning and the end line. Generation
// returns the native grid, so scripts start it through the game controller.
#include "gameplay/WorldBuilder.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterWorldBuilderType() {
    using W = WorldBuilder;
    auto r = WexScript::RegisterComponent<W>("Nivra.WorldBuilder");
    r.Property("Instance", [] { return W::Instance(); })
        .Field("FloorHeight", &W::FloorHeight)
        .Field("NBFloors", &W::NBFloors)
        .Field("CreateSameLevel", &W::CreateSameLevel)
        .Field("CollectibleDensity", &W::CollectibleDensity)
        .Field("MaxComboSpikes", &W::MaxComboSpikes)
        .Field("EasyStartZoneEndIndex", &W::EasyStartZoneEndIndex)
        .Field("EasyStartZoneEndFloor", &W::EasyStartZoneEndFloor)
        .Field("MinCollectibleProba", &W::MinCollectibleProba)
        .Field("MaxCollectibleProba", &W::MaxCollectibleProba)
        .Field("NewGpeTutoClip", &W::NewGpeTutoClip)
        .Field("XBuildLimit", &W::XBuildLimit)
        .Method("HasContent", &W::HasContent)
        .Method("CleanWorld", &W::CleanWorld)
        .Method("EndLinePosX", &W::EndLinePosX)
        .Method("GetColumnNb", &W::GetColumnNb);
    WexScript::HandleField(r, "Ending", &W::Ending);
    WexScript::HandleField(r, "EndingPrefab", &W::EndingPrefab);
    WexScript::HandleField(r, "StartChunkPrefab", &W::StartChunkPrefab);
    WexScript::HandleField(r, "ArrowPattern", &W::ArrowPattern);
}

}  // namespace Nivra
