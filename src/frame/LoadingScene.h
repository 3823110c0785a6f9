#pragma once
// The loading scene, build index 0: the first scene of the game. It holds the
// loading screen, which leads on to the game scene (GameScene, build index 1).
#include "engine/scene/Scene.h"

namespace Nivra {

class LoadingScene {
public:
    static constexpr int kBuildIndex = 0;
    static constexpr const char* kName = "Loading";

    // Registers the builder as build index 0.
    static void Register();
    static void Build(engine::Scene& scene);
};

}  // namespace Nivra
