#pragma once
// Our shader programs and where their uniforms are. World: meshes and loose
// triangles in world space, lit per vertex by one directional light plus
// ambient, fogged per pixel by the distance along the view axis. Screen: flat
// triangles in target pixels (overlay, sky, the console). Each comes with and
// without a texture (and the world one with and without fog) as separate
// programs: a software GL runs both sides of a branch, texture reads included.
// Needs a current context.
#include <string>

namespace engine {

struct WorldProgram {
    unsigned id = 0;
    int model = -1, view = -1, proj = -1, normalMat = -1;
    int color = -1, addColor = -1, st = -1, lit = -1, vertexColors = -1;
    int toLight = -1, ambient = -1, diffuse = -1;
    int flipV = -1, tex = -1;
    int fogMode = -1, fogColor = -1, fogDensity = -1, fogStart = -1, fogEnd = -1;
};

struct ScreenProgram {
    unsigned id = 0;
    int target = -1, flipV = -1, tex = -1;
};

struct GlPrograms {
    WorldProgram world[4];  // [textured + 2 * fogged]
    ScreenProgram screen[2];  // [textured]
    const WorldProgram& World(bool textured, bool fogged) const { return world[(textured ? 1 : 0) + (fogged ? 2 : 0)]; }
    const ScreenProgram& Screen(bool textured) const { return screen[textured ? 1 : 0]; }
    // False with the compiler's or linker's message in `error`.
    bool Build(std::string& error);
    void Destroy();
};

}  // namespace engine
