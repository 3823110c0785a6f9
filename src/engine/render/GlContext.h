#pragma once
// Where OpenGL comes from: an SDL2 window with an OpenGL 3.3 core context
// (vsync, high-DPI drawable), or, with no display at all, an off-screen context
// through EGL's surfaceless platform (Mesa; software rendering where there is no
// GPU). The off-screen context is made once per process and kept: making one
// costs tens of milliseconds on a software renderer. Only the .cpp includes EGL.
#include <string>

struct SDL_Window;

namespace engine {

class GlContext {
public:
    // Makes the off-screen context current (making it the first time). False with
    // the reason in `error` when there is no OpenGL to be had.
    static bool MakeHeadlessCurrent(std::string& error);

    // Opens a window of `width` x `height` points with its own context, current on
    // return. False (window closed again) with the reason in `error`.
    bool OpenWindow(const std::string& title, int width, int height, std::string& error);
    void CloseWindow();
    SDL_Window* window() const { return window_; }
    // Size of the window's drawable in pixels (larger than its points on high-DPI).
    void DrawableSize(int& width, int& height) const;
    void Swap();

    // "vendor renderer, version" of the current context.
    static std::string Describe();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
};

}  // namespace engine
