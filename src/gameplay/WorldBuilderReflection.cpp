// Script view of the level builder: its tuning, the end line and the
// operations the game itself never calls. Generation returns the native grid,
// so scripts start it through the game controller.
#include "gameplay/CharacterController.h"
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
        .Property("EndLinePosX", [](const W& self) { return self.EndLinePosX(); })
        .Property("StartChunk", [](const W& self) { return self.StartChunk().Get(); })
        .Method("HasContent", &W::HasContent)
        .Method("CleanWorld", &W::CleanWorld)
        .Method("GetColumnNb", &W::GetColumnNb)
        .Method("GetCharacterLevelProgressionRatio",
                [](W& self, CharacterController* character) { return self.GetCharacterLevelProgressionRatio(character); })
        // Not called by the game; kept reachable for patch scripts.
        .Method("CreateExtraEndChunk", [](W& self, Chunk* lastChunk) { return self.CreateExtraEndChunk(lastChunk); })
        .Method("GetChunkSpacingFromFloorIndex", &W::GetChunkSpacingFromFloorIndex)
        .Method("ChoseColorForEndBlock", &W::ChoseColorForEndBlock);
    WexScript::HandleField(r, "Ending", &W::Ending);
    WexScript::HandleField(r, "EndingPrefab", &W::EndingPrefab);
    WexScript::HandleField(r, "StartChunkPrefab", &W::StartChunkPrefab);
    WexScript::HandleField(r, "ArrowPattern", &W::ArrowPattern);

    // The level progress of a character, by the single builder (0 without one).
    engine::reflect::RegisterStatic("Nivra.WorldUtils")
        .Method("GetLevelProgressionRatio", +[](CharacterController* controller) {
            const W* builder = W::Instance();
            return builder ? builder->GetCharacterLevelProgressionRatio(controller) : 0.0f;
        });
}

}  // namespace Nivra
