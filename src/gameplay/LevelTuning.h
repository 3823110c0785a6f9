#pragma once
// Design-time tuning of level generation: the builder's own values and the
// game controller's difficulty ranges, read from "LevelTuning.json" in the
// content's "level" folder. Defaults are the code's constructor values.
#include <optional>
#include <string>

namespace Nivra {

struct LevelTuning {
    // Level builder.
    int NBFloors = 2;
    int MaxComboSpikes = 5;
    float CollectibleDensity = 0.5f;
    int EasyStartZoneEndIndex = 3;
    int EasyStartZoneEndFloor = 2;
    float MinCollectibleProba = 0.2f;
    float MaxCollectibleProba = 0.6f;
    // Game controller.
    int NBChunks = 30;
    bool ValueTesting = true;
    bool HardcoreMode = false;
    int MaxDifficultyLevel = 0;
    int MinFloorNB = 0;
    int MaxFloorNB = 0;
    int MinChunkNB = 0;
    int MaxChunkNB = 0;
    int MiniWorldSize = -1;
    int PlayerStartingFloor = 1;

    // Nullopt (logged with the file and field) when the text is not valid tuning.
    static std::optional<LevelTuning> Parse(const std::string& text, const std::string& fileName);
    // From the content folder; nullopt (logged) when missing or malformed.
    static std::optional<LevelTuning> Load();
};

}  // namespace Nivra
