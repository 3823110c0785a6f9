#pragma once
// The frame renderer: once per frame (the frame driver's render stage) it draws
// every camera's view of the scene, then the screen overlay (screen texts, the
// overlay painters such as a UI canvas, and the debug console when open), and
// shows the result in the window or keeps it in memory when headless.
//
// Cameras with a target texture draw first, then screen cameras by depth. Each
// camera draws the enabled renderers whose layer is in its culling mask with a
// depth buffer: opaque surfaces first, see-through ones back to front after.
//
// Open() before the first frame; without it RenderFrame does nothing, so code
// that never opens a surface (most tests) runs unchanged. Headless, a run may
// ask to draw only the frames that are read (SetDrawOnlyWhenRead): the frame
// stage then only notes that a frame is due, and a screenshot draws it first.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/MeshProjector.h"
#include "engine/render/GlBackend.h"
#include "engine/render/WorldBatch.h"

namespace engine {

class Camera;
class RenderTexture;
class ScreenPainter;

struct RenderStats {
    size_t cameras = 0;
    size_t renderersDrawn = 0;
    size_t worldTriangles = 0;
    size_t overlayTriangles = 0;
    size_t batches = 0;
};

class RenderSystem {
public:
    static RenderSystem& Main();

    // Opens the window (or the memory surface when headless, or when no window
    // can be opened) and plugs into the frame: PumpEvents at the PollEvents stage,
    // RenderFrame at the Render stage. The game's pixel size becomes the Screen
    // size; RenderSettings go back to their defaults whenever a scene is torn
    // down. False (logged) only when nothing could be opened; the game then runs
    // undrawn. Close unplugs.
    bool Open(const BackendOptions& options);
    void Close();
    bool isOpen() const;
    bool isWindowed() const;

    // Window events: pointer and keys to Input (keys the console takes are kept
    // from the game), typed text to the console, closing the window to
    // Application::Quit. Call at the input stage, before Input::BeginFrame.
    void PumpEvents();

    // Draws the frame now.
    void RenderFrame();
    // The frame driver's render stage: draws the frame, or when only read frames
    // are drawn (headless), notes that one is due.
    void OnRenderStage();
    // Headless only (a window always draws): skip frames nobody reads.
    void SetDrawOnlyWhenRead(bool on) { onlyWhenRead_ = on; }
    bool drawsOnlyWhenRead() const { return onlyWhenRead_ && !isWindowed(); }

    // Draws one camera now, outside the frame's own pass (a preview camera that
    // films on demand, usually into its target texture; the camera need not be
    // enabled). False when nothing is open or the target cannot be drawn into.
    bool RenderCamera(Camera& camera);
    // Fills a render texture with one colour (creating it in the backend if needed).
    bool ClearRenderTexture(RenderTexture& texture, Color color);

    // PNG of the last frame (drawn now if it was only noted). False (logged) when
    // no frame was drawn, there is no OpenGL, or the file cannot be written.
    bool SaveScreenshot(const std::string& path);

    // Painters called after the screen texts in ascending `order` (ties: the
    // order they were added in). The returned id removes it.
    using OverlayPainter = std::function<void(ScreenPainter&)>;
    int AddOverlayPainter(OverlayPainter painter, int order = 0);
    void RemoveOverlayPainter(int id);

    const RenderStats& lastStats() const { return stats_; }
    int framesDrawn() const { return frames_; }
    // Frame stages seen since Open, drawn or not.
    int framesRun() const { return framesRun_; }

    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

private:
    RenderSystem() = default;
    bool DrawCamera(Camera& camera);
    void DrawOverlay();

    struct Painter {
        int id;
        int order;
        OverlayPainter fn;
    };
    std::vector<Painter> painters_;
    int nextPainterId_ = 1;
    int pollHook_ = 0;
    int renderHook_ = 0;
    int teardownHook_ = 0;
    DrawList list_;
    MeshProjector projector_;
    WorldBatch world_;
    Lighting lighting_;
    RenderStats stats_;
    int frames_ = 0;
    int framesRun_ = 0;
    bool onlyWhenRead_ = false;
    bool framePending_ = false;
};

}  // namespace engine
