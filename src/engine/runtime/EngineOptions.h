#pragma once
// How the frame driver runs, usually read from the command line
// (CommandLine::Parse). Every default is set here.
#include <string>
#include <vector>

namespace engine {

struct EngineOptions {
    // Frames run as fast as possible at a fixed delta, into an off-screen surface.
    bool headless = false;
    // Frames to run before quitting; 0 runs until quit. Headless without
    // --frames gets kDefaultHeadlessFrames.
    int frames = 0;
    // Unscaled seconds per headless frame.
    float headlessDelta = 1.0f / 60.0f;
    // Player-file folder; empty keeps the default.
    std::string dataDir;
    // PNG of the last frame, written when the run ends; empty: none.
    std::string screenshotPath;
    // Window size in pixels; 0 lets the window fit the desktop.
    int windowWidth = 0;
    int windowHeight = 0;
    // Console lines to run once start-up is done, in order.
    std::vector<std::string> execLines;
    // Build index of the scene loaded at start; below 0, the lowest
    // registered one (the first scene of the build).
    int firstScene = -1;

    static constexpr int kDefaultHeadlessFrames = 600;
};

}  // namespace engine
