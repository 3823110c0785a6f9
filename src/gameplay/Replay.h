#pragma once
// Stroke recordings: a level's strokes as timed pointer samples. Kept as data
// for tools and scripts; the game itself neither records nor plays them.
#include <vector>

namespace Nivra {

struct ReplayVertex {
    float t = 0;
    float x = 0;
    float y = 0;
    ReplayVertex() = default;
    ReplayVertex(float time, float px, float py) : t(time), x(px), y(py) {}
};

struct ReplayStroke {
    std::vector<ReplayVertex> Verts;
};

struct Replay {
    int LevelIndex = 0;
    std::vector<ReplayStroke> Strokes;
};

}  // namespace Nivra
