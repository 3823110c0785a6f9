/*
 * Reads the level tuning from JSON text into a LevelTuning whose fields start at their defaults.
 * Load fetches the file and hands its text to Parse, which reads two sections, checks the ranges
 * and returns the result. Failures in parsing or checking are logged and end in nullopt, so a
 * caller gets a complete set of values or none.
 */
#include "gameplay/LevelTuning.h"

#include "engine/core/Log.h"
#include "gameplay/ContentField.h"
#include "gameplay/LevelContent.h"

namespace Nivra {

std::optional<LevelTuning> LevelTuning::Parse(const std::string& text, const std::string& fileName) {
    // The false argument turns off the parser's exceptions; bad syntax comes back as a discarded
    // value, tested next.
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        engine::Log::Error("Level content: " + fileName + ": not valid JSON");
        return std::nullopt;
    }
    LevelTuning t;
    try {
        ContentField root(j, fileName, "");
        ContentField wb = root["WorldBuilder"];
        // Each read passes the field's current value as fallback, so a missing member keeps its
        // default: without NBFloors it stays 2.
        t.NBFloors = wb.Int("NBFloors", t.NBFloors);
        t.MaxComboSpikes = wb.Int("MaxComboSpikes", t.MaxComboSpikes);
        t.CollectibleDensity = wb.Float("CollectibleDensity", t.CollectibleDensity);
        t.EasyStartZoneEndIndex = wb.Int("EasyStartZoneEndIndex", t.EasyStartZoneEndIndex);
        t.EasyStartZoneEndFloor = wb.Int("EasyStartZoneEndFloor", t.EasyStartZoneEndFloor);
        t.MinCollectibleProba = wb.Float("MinCollectibleProba", t.MinCollectibleProba);
        t.MaxCollectibleProba = wb.Float("MaxCollectibleProba", t.MaxCollectibleProba);
        ContentField gc = root["GameController"];
        t.NBChunks = gc.Int("NBChunks", t.NBChunks);
        t.ValueTesting = gc.Bool("ValueTesting", t.ValueTesting);
        t.HardcoreMode = gc.Bool("HardcoreMode", t.HardcoreMode);
        t.MaxDifficultyLevel = gc.Int("MaxDifficultyLevel", t.MaxDifficultyLevel);
        t.MinFloorNB = gc.Int("MinFloorNB", t.MinFloorNB);
        t.MaxFloorNB = gc.Int("MaxFloorNB", t.MaxFloorNB);
        t.MinChunkNB = gc.Int("MinChunkNB", t.MinChunkNB);
        t.MaxChunkNB = gc.Int("MaxChunkNB", t.MaxChunkNB);
        t.MiniWorldSize = gc.Int("MiniWorldSize", t.MiniWorldSize);
        t.PlayerStartingFloor = gc.Int("PlayerStartingFloor", t.PlayerStartingFloor);
        // The checks run after all reads because some compare two fields or depend on
        // ValueTesting. They also cover defaults: turning ValueTesting off without giving a
        // MaxDifficultyLevel fails, since 0 is below 1.
        if (t.CollectibleDensity < 0) wb["CollectibleDensity"].Fail("must not be negative");
        if (t.NBFloors < 1) wb["NBFloors"].Fail("must be at least 1");
        if (t.NBChunks < 0) gc["NBChunks"].Fail("must not be negative");
        if (!t.ValueTesting && t.MaxDifficultyLevel < 1) gc["MaxDifficultyLevel"].Fail("must be at least 1 when ValueTesting is off");
        // The order of the two bounds is checked in both modes, the lower limit of 1 just with
        // ValueTesting off. A range of 0 to 0 passes while testing and fails otherwise; 3 to 2
        // fails in both.
        if (t.MinFloorNB > t.MaxFloorNB || (!t.ValueTesting && t.MinFloorNB < 1))
            gc["MinFloorNB"].Fail("floor range must be 1 <= MinFloorNB <= MaxFloorNB");
        if (t.MinChunkNB > t.MaxChunkNB || t.MinChunkNB < 0) gc["MinChunkNB"].Fail("chunk range must be 0 <= MinChunkNB <= MaxChunkNB");
        // A warning, not an error: the tuning is still returned. The default of -1 triggers it
        // too.
        if (t.MiniWorldSize < 1) engine::Log::Warning("Level content: " + fileName + ": GameController.MiniWorldSize below 1: every level counts as world 0");
    } catch (const ContentError& e) {
        engine::Log::Error(std::string("Level content: ") + e.what());
        return std::nullopt;
    }
    return t;
}

std::optional<LevelTuning> LevelTuning::Load() {
    auto text = LevelContent::ReadFile(LevelContent::kTuningFile);
    if (!text) return std::nullopt;
    return Parse(*text, LevelContent::kTuningFile);
}

}  // namespace Nivra
