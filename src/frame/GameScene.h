#pragma once
// The game scene, build index 1 (after the loading scene): the services, the level builder, the camera
// rig, the screen controller and the game controller, in the order their
// creation hooks must run (the configuration client and the services before
// the game controller reads them). Tuning values come from the content file
// "game/GameScene.json"; a missing or bad file is logged and the code
// defaults stand.
#include <string>

#include "engine/scene/Scene.h"
#include "frame/Json.h"

namespace Nivra {

class GameController;

class GameScene {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kName = "Game";
    static constexpr const char* kTuningFile = "game/GameScene.json";

    // Registers the builder as build index 1.
    static void Register();
    static void Build(engine::Scene& scene);

    // Applies a tuning document to the live scene objects (members by name;
    // wrong types are logged and skipped). Returns false when it is not an object.
    static bool ApplyTuning(const Json& tuning);
    // The content file's document, or an empty object (logged) when missing or bad.
    static Json LoadTuning();
};

}  // namespace Nivra
