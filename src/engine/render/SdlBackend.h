#pragma once
// The drawing backend: SDL2's 2D renderer drawing triangles (SDL_RenderGeometry).
// In a window it draws into a target texture of the game's size, then scales it to
// the window (letterboxed), so the game sees the same pixels as headless; headless
// it draws with SDL's software renderer into a memory surface. Either way the last
// frame stays readable for screenshots. Only this file's .cpp includes SDL.
// One instance per process (Main()); not thread-safe.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class DrawList;
class Texture;
class RenderTexture;

struct BackendOptions {
    bool headless = true;       // no window: draw into memory
    int width = 1080;           // game pixels; the window is scaled from these
    int height = 1920;
    std::string title = "Sorvelo";
    bool fitDesktop = true;     // shrink the window to fit the desktop's usable area
};

class SdlBackend {
public:
    static SdlBackend& Main();

    // Opens the window, or the memory surface when headless or when no video driver
    // works (logged, then headless). False only when even that fails.
    bool Open(const BackendOptions& options);
    void Close();
    bool isOpen() const { return renderer_ != nullptr; }
    bool isWindowed() const { return window_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Changes the game pixel size (recreates the drawing target); keeps going on failure.
    bool Resize(int width, int height);

    // Drawing: Begin, then for each pass Clip/Clear/Draw, then End.
    void BeginFrame();
    // Rect in target pixels (origin top-left); nullptr = whole target.
    void SetClip(const Rect* pixels);
    void Clear(Color color, const Rect* pixels = nullptr);
    void Draw(const DrawList& list);
    void EndFrame();

    // Draw into a render texture instead of the frame (nullptr returns to the frame).
    bool SetTarget(RenderTexture* target);

    // A PNG of the last finished frame. False (logged) when it cannot be written.
    bool SaveScreenshot(const std::string& path);
    // A pixel of the last frame, origin top-left; nullopt outside or when closed.
    std::optional<Color> ReadPixel(int x, int y);

    // Window pixel coordinates (top-left origin) to game screen pixels (y up).
    Vector2 WindowToScreen(int windowX, int windowY) const;
    const char* videoDriver() const { return driver_.c_str(); }

    // Backend bookkeeping of textures (used by Texture's release hook).
    SDL_Texture* NativeFor(const Texture* texture);
    void Release(Texture& texture);

    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

private:
    SdlBackend() = default;
    bool OpenWindow(const BackendOptions& options);
    bool OpenOffscreen(int width, int height);
    bool CreateFrameTarget();
    void ReleaseAllTextures();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;    // headless only
    SDL_Texture* frame_ = nullptr;      // window only: the game-sized target
    RenderTexture* target_ = nullptr;   // current render texture, if any
    bool videoInited_ = false;
    int width_ = 0, height_ = 0;
    std::string driver_;
    std::unordered_set<Texture*> uploaded_;
};

}  // namespace engine
