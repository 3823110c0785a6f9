#pragma once
// Loads the level generator's design-time data from the content folder
// ("level/Cells.json" and "level/Objects.json") and builds every template
// under one inactive root object. A missing or malformed file, or a field of
// the wrong kind, is logged with the file and the field and the load fails;
// lists that are empty are logged (the generator refuses to use them).
#include <string>

#include "engine/scene/GameObject.h"
#include "gameplay/LevelTemplates.h"

namespace Nivra {

class LevelContent {
public:
    static constexpr const char* kFolder = "level";
    static constexpr const char* kCellsFile = "Cells.json";
    static constexpr const char* kObjectsFile = "Objects.json";
    static constexpr const char* kTuningFile = "LevelTuning.json";

    // Reads a file of the content's level folder; nullopt (logged) when missing.
    static std::optional<std::string> ReadFile(const std::string& fileName);

    // Both files from the content folder, templates under `root`.
    static bool Load(engine::Transform* root, LevelTemplates& out);
    // From texts (tests); the names are only used in messages.
    static bool LoadTexts(const std::string& cellsText, const std::string& objectsText, engine::Transform* root,
                          LevelTemplates& out);
};

}  // namespace Nivra
