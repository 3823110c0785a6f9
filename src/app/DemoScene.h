#pragma once
// The demo the executable runs until the game exists: a camera looking at a
// few coloured shapes that move under tweens and a routine, a text line, and
// console commands ("Speed 0.5" sets the time scale, "Reload" reloads the
// scene, "Say text" prints a line). Headless it logs one line per second of
// game time.
namespace sorvelo_app {

class DemoScene {
public:
    static constexpr int kBuildIndex = 0;
    // Registers the demo as build index 0.
    static void Register();
};

}  // namespace sorvelo_app
