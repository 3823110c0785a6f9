/*
 * Holds the surface size in two file-level ints that start at the defaults; SetSize and
 * ResetForTests change them for all readers.
 */
#include "engine/app/Screen.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;

}  // namespace

int Screen::width() { return g_width; }

int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1)
        Log::Warning("Screen: size " + std::to_string(width) + "x" + std::to_string(height) +
                     " raised to at least 1x1");
    // Each side is clamped separately: 0x600 becomes 1x600.
    g_width = width < 1 ? 1 : width;
    g_height = height < 1 ? 1 : height;
}

void Screen::ResetForTests() {
    g_width = kDefaultWidth;
    g_height = kDefaultHeight;
}

}  // namespace engine
