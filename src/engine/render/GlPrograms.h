#pragma once
// Our two shader programs and where their uniforms are. World: meshes and loose
// triangles in world space, lit per vertex by one directional light plus
// ambient, fogged per pixel by the distance along the view axis. Screen: flat
// triangles in target pixels (overlay, sky, the console). Needs a current context.
#include <string>

namespace engine {

struct WorldProgram {
    unsigned id = 0;
    int model = -1, view = -1, proj = -1, normalMat = -1;
    int color = -1, addColor = -1, st = -1, lit = -1, vertexColors = -1;
    int toLight = -1, ambient = -1, diffuse = -1;
    int textured = -1, flipV = -1, tex = -1;
    int fogMode = -1, fogColor = -1, fogDensity = -1, fogStart = -1, fogEnd = -1;
};

struct ScreenProgram {
    unsigned id = 0;
    int target = -1, textured = -1, flipV = -1, tex = -1;
};

struct GlPrograms {
    WorldProgram world;
    ScreenProgram screen;
    // False with the compiler's or linker's message in `error`.
    bool Build(std::string& error);
    void Destroy();
};

}  // namespace engine
