#pragma once
// One vertex of a flat triangle handed to the backend: target pixels (origin
// top-left, y down), 8-bit colour, texture coordinates (v down from the top row).
// The backend uploads arrays of these as they are.
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct DrawVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;

    static DrawVertex Make(float x, float y, Color c, float u = 0, float v = 0) {
        DrawVertex d;
        d.x = x; d.y = y;
        d.r = c.R8(); d.g = c.G8(); d.b = c.B8(); d.a = c.A8();
        d.u = u; d.v = v;
        return d;
    }
};

}  // namespace engine
