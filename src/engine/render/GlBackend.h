#pragma once
// The drawing backend: OpenGL 3.3 core with a depth buffer. The game draws into
// a framebuffer of its own pixel size; in a window that is scaled onto the
// window's drawable (letterboxed) and shown with vsync, headless it stays in
// memory for screenshots. The headless context is made on the first draw, so a
// run that never draws never pays for it; when no context can be made at all,
// the game goes on without drawing (said once in the log) and screenshots fail
// with that reason. Only the backend's .cpp files include OpenGL.
// One instance per process (Main()); main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlPrograms.h"

namespace engine {

class DrawList;
class Texture;
class RenderTexture;
class WorldBatch;
struct Lighting;

struct BackendOptions {
    bool headless = true;       // no window: draw into memory
    int width = 1080;           // game pixels; the window is scaled from these
    int height = 1920;
    std::string title = "Sorvelo";
    bool fitDesktop = true;     // shrink the window to fit the desktop's usable area
};

struct BackendStats {
    size_t drawCalls = 0;
    size_t meshUploads = 0;     // since the process started
    size_t textureUploads = 0;  // since the process started
};

class GlBackend {
public:
    static GlBackend& Main();

    // Opens the window, or the off-screen target when headless or when no window
    // can be had (logged, then headless). Always true: whether anything can be
    // drawn is known on the first draw (CanDraw).
    bool Open(const BackendOptions& options);
    void Close();
    bool isOpen() const { return open_; }
    bool isWindowed() const { return context_.window() != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Makes the context and the frame target if needed; false (logged once) when
    // there is no OpenGL.
    bool CanDraw();
    const std::string& unavailableReason() const { return unavailable_; }
    // Stops drawing until the next Open, as when no context can be made (said
    // once in the log). For a lost context, and for tests of the undrawn run.
    void MarkUnavailable(const std::string& reason);
    // Changes the game pixel size (recreates the frame target).
    bool Resize(int width, int height);

    // Drawing: Begin, then for each pass Target/Clip/Clear/Draw, then End.
    void BeginFrame();
    // Rect in target pixels (origin top-left); nullptr = whole target.
    void SetClip(const Rect* pixels);
    // Colour and depth inside the clip (or `pixels`, top-left origin).
    void Clear(Color color, const Rect* pixels = nullptr);
    void ClearDepth(const Rect* pixels = nullptr);
    // Flat triangles in target pixels, in order, without depth.
    void Draw(const DrawList& list);
    // One camera's world: opaque first with depth writes, then see-through
    // surfaces back to front.
    void DrawWorld(const WorldBatch& world, const Lighting& lighting);
    void EndFrame();

    // A window draws the frame at the window's own pixels when it is smaller
    // than the game; with this on (screenshots) it draws at the game's size.
    void SetFullSizeFrame(bool on);

    // Draw into a render texture instead of the frame (nullptr returns to the frame).
    bool SetTarget(RenderTexture* target);

    // A PNG of the frame target (the game's size unless a smaller window draws
    // it smaller). False (logged) when it cannot be written.
    bool SaveScreenshot(const std::string& path);
    // A pixel of the frame target, origin top-left; nullopt outside or undrawable.
    std::optional<Color> ReadPixel(int x, int y);

    // Window pixel coordinates (top-left origin) to game screen pixels (y up).
    Vector2 WindowToScreen(int windowX, int windowY) const;
    const std::string& describe() const { return describe_; }

    // Backend bookkeeping of textures (used by Texture's release hook).
    void Release(Texture& texture);
    BackendStats stats() const { return {drawCalls_, meshes_.uploads(), textureUploads_}; }

    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

private:
    struct GlTexture;
    GlBackend() = default;
    bool OpenWindow(const BackendOptions& options);
    bool MakeResources();
    void FreeResources();
    bool MakeFrameTarget();
    void FrameSizeFor(int& width, int& height) const;
    void FullViewport();
    GlTexture* Bind(const Texture* texture, bool repeat);
    void ApplyScissor(const Rect* topLeftPixels);
    void ClearArea(const Rect* topLeftPixels, unsigned bits);
    int targetHeight() const;
    void ReleaseAllTextures(bool glAlive);

    GlContext context_;
    GlPrograms programs_;
    GlMeshCache meshes_;
    bool open_ = false;
    bool ready_ = false;        // context current and resources made
    bool failed_ = false;       // no OpenGL: said once, never tried again
    bool headless_ = true;
    std::string unavailable_;
    std::string describe_;
    int width_ = 0, height_ = 0;    // game pixels
    int frameW_ = 0, frameH_ = 0;   // pixels of the frame target
    bool fullSize_ = false;
    unsigned frameFbo_ = 0, frameColor_ = 0, frameDepth_ = 0;
    unsigned screenVao_ = 0, screenVbo_ = 0, worldVao_ = 0, worldVbo_ = 0;
    unsigned samplers_[4] = {};  // [repeat][linear]
    RenderTexture* target_ = nullptr;
    std::optional<Rect> clip_;
    uint64_t frame_ = 0;
    size_t drawCalls_ = 0;
    size_t textureUploads_ = 0;
    std::unordered_set<Texture*> uploaded_;
    std::vector<GlWorldVertex> looseScratch_;
};

}  // namespace engine
