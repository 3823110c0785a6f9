/*
 * Draws the game's frames: hooks into the frame stages, runs each camera over the renderers, then
 * paints the overlay on the screen. A camera pass clears its part of the target, gathers world
 * geometry and hands it to the backend. The scratch buffers (list_, world_, projector_) and
 * lighting_ are shared by the passes, so passes must run one after another, and lighting_ must be
 * set before DrawCamera. When frames are drawn only on demand, the render stage just marks one as
 * pending and SaveScreenshot draws it.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/ScreenText.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/WindowEvents.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHooks.h"

namespace engine {

RenderSystem& RenderSystem::Main() {
    static RenderSystem system;
    return system;
}

// A failed backend open returns before any hook is added. A non-zero hook id means already
// registered, so opening twice without Close does not pump events or render twice per frame.
bool RenderSystem::Open(const BackendOptions& options) {
    GlBackend& b = GlBackend::Main();
    if (!b.Open(options)) return false;
    Screen::SetSize(b.width(), b.height());
    frames_ = framesRun_ = 0;
    framePending_ = false;
    if (!pollHook_) pollHook_ = FrameHooks::Add(FrameHooks::Stage::PollEvents, [this](const FrameInfo&) { PumpEvents(); });
    if (!renderHook_) renderHook_ = FrameHooks::Add(FrameHooks::Stage::Render, [this](const FrameInfo&) { OnRenderStage(); });
    // Lighting, fog and sky belong to a scene: the next one starts from the defaults.
    if (!teardownHook_) teardownHook_ = SceneHooks::AddSceneTeardown([] { RenderSettings::Reset(); });
    return true;
}

void RenderSystem::Close() {
    FrameHooks::Remove(pollHook_);
    FrameHooks::Remove(renderHook_);
    SceneHooks::Remove(teardownHook_);
    pollHook_ = renderHook_ = teardownHook_ = 0;
    // The text caches are emptied while the backend is still open.
    TextRasterizer::Main().Clear();
    GlyphAtlas::Main().Clear();
    GlBackend::Main().Close();
    framePending_ = false;
}

void RenderSystem::PumpEvents() { WindowEvents::Pump(); }

bool RenderSystem::isOpen() const { return GlBackend::Main().isOpen(); }
bool RenderSystem::isWindowed() const { return GlBackend::Main().isWindowed(); }

int RenderSystem::AddOverlayPainter(OverlayPainter painter, int order) {
    int id = nextPainterId_++;
    painters_.push_back({id, order, std::move(painter)});
    // The stable sort keeps painters of equal order in the order they were added: orders 0, 5, 0
    // paint as first, third, second.
    std::stable_sort(painters_.begin(), painters_.end(),
                     [](const Painter& a, const Painter& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlayPainter(int id) {
    painters_.erase(std::remove_if(painters_.begin(), painters_.end(), [id](const Painter& p) { return p.id == id; }),
                    painters_.end());
}

void RenderSystem::OnRenderStage() {
    if (!GlBackend::Main().isOpen()) return;
    // Counts frames that reached this stage, drawn or not; frames_ grows only when RenderFrame
    // completes a picture.
    ++framesRun_;
    if (drawsOnlyWhenRead()) {
        framePending_ = true;
        return;
    }
    RenderFrame();
}

void RenderSystem::RenderFrame() {
    GlBackend& b = GlBackend::Main();
    if (!b.isOpen()) return;
    framePending_ = false;
    if (b.width() != Screen::width() || b.height() != Screen::height()) b.Resize(Screen::width(), Screen::height());
    stats_ = RenderStats();
    lighting_ = RenderSettings::CurrentLighting();
    // Done before the CanDraw check, so that no renderer keeps a visible mark from an earlier
    // frame when nothing can be drawn.
    for (Renderer* r : Renderer::All()) r->MarkVisible(false);

    if (!b.CanDraw()) return;
    b.BeginFrame();
    std::vector<Camera*> cameras = Camera::allCameras();
    // Previews first, so a screen camera showing one sees this frame's picture.
    std::stable_partition(cameras.begin(), cameras.end(), [](const Camera* c) { return c->targetTexture != nullptr; });
    bool screenCleared = false;
    for (Camera* c : cameras) {
        if (!c->targetTexture && c->rect.x <= 0 && c->rect.y <= 0 && c->rect.width >= 1 && c->rect.height >= 1 &&
            c->clearFlags != CameraClearFlags::Nothing && c->clearFlags != CameraClearFlags::Depth)
            screenCleared = true;
    }
    // Without one camera that covers the screen and clears its colour, parts could keep old
    // pixels. Two split-screen cameras of width 0.5 each do not count, so black is laid down
    // first.
    if (!screenCleared) b.Clear(Color::black());
    for (Camera* c : cameras) DrawCamera(*c);
    // DrawCamera leaves its target and clip set; without this reset the overlay would land in the
    // last camera's texture or be cut to its rect.
    b.SetTarget(nullptr);
    b.SetClip(nullptr);
    DrawOverlay();
    // Read after the overlay so that its draw calls are included.
    stats_.batches = b.stats().drawCalls;
    b.EndFrame();
    TextRasterizer::Main().EndFrame();
    GlyphAtlas::Main().EndFrame();
    ++frames_;
}

// Draws one camera outside the normal frame, without the overlay. Lighting is refreshed because
// settings may have changed since the last frame, while stats_ is not reset, so this pass adds to
// the last frame's numbers. Target and clip are restored even when the pass fails.
bool RenderSystem::RenderCamera(Camera& cam) {
    GlBackend& b = GlBackend::Main();
    if (!b.isOpen() || !b.CanDraw()) return false;
    lighting_ = RenderSettings::CurrentLighting();
    bool ok = DrawCamera(cam);
    b.SetTarget(nullptr);
    b.SetClip(nullptr);
    return ok;
}

bool RenderSystem::ClearRenderTexture(RenderTexture& rt, Color color) {
    GlBackend& b = GlBackend::Main();
    if (!b.isOpen() || !b.SetTarget(&rt)) return false;
    b.Clear(color);
    b.SetTarget(nullptr);
    return true;
}

bool RenderSystem::DrawCamera(Camera& cam) {
    GlBackend& b = GlBackend::Main();
    RenderTexture* rt = cam.targetTexture.get();
    if (!b.SetTarget(rt)) return false;
    const float targetH = static_cast<float>(rt ? rt->height() : b.height());
    CameraProjection proj = cam.Projection();
    const Rect& pr = proj.pixelRect;
    if (pr.width <= 0 || pr.height <= 0) return false;
    // The pixel rect measures y from the bottom, the clip from the top. On a target 600 high, the
    // bottom half (y 0, height 300) gives a clip starting at 300.
    Rect clip(pr.x, targetH - pr.yMax(), pr.width, pr.height);
    b.SetClip(&clip);
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor:
            b.Clear(cam.backgroundColor, &clip);
            break;
        case CameraClearFlags::Skybox: {
            Color top, bottom;
            RenderSettings::SkyColors(cam.backgroundColor, top, bottom);
            b.Clear(bottom, &clip);
            // Equal colours need no gradient, as the clear has already painted them.
            if (top != bottom) {
                list_.Clear();
                ScreenPainter sky(list_, targetH);
                sky.FillVerticalGradient(pr, bottom, top);
                list_.Build();
                b.Draw(list_);
            }
            break;
        }
        case CameraClearFlags::Depth:
            b.ClearDepth(&clip);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    ++stats_.cameras;
    // The sky may have used this list; its triangles must not be drawn again with the renderers'
    // own.
    list_.Clear();
    projector_.Begin(proj, targetH, lighting_);
    world_.Begin(proj);
    RenderContext ctx{projector_, list_, &cam, &world_};
    const std::vector<Renderer*>& all = Renderer::All();
    // Sorting orders only matter among equal depths; skip the copy when none is set.
    bool ordered = std::any_of(all.begin(), all.end(), [](const Renderer* r) { return r->sortingOrder != 0; });
    std::vector<Renderer*> sorted;
    if (ordered) {
        sorted = all;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Renderer* x, const Renderer* y) { return x->sortingOrder < y->sortingOrder; });
    }
    for (Renderer* r : ordered ? sorted : all) {
        GameObject* go = r->gameObject();
        // The layer number picks one bit of the mask: layer 3 is drawn only if the bit worth 8 is
        // set.
        if (!go || !(cam.cullingMask & (1 << go->layer()))) continue;
        r->Draw(ctx);
        ++stats_.renderersDrawn;
    }
    b.DrawWorld(world_, lighting_);
    // Counted before world_ is cleared below, and covers both the batched and the projected
    // triangles.
    stats_.worldTriangles += world_.TriangleCount() + list_.WorldTriangleCount();
    if (list_.WorldTriangleCount() > 0) {  // a renderer that projected its own triangles
        // These come after the depth-buffered world and rely on drawing order among themselves, so
        // the farthest go first.
        list_.SortBackToFront();
        list_.Build();
        b.Draw(list_);
    }
    world_.Clear();
    return true;
}

void RenderSystem::DrawOverlay() {
    GlBackend& b = GlBackend::Main();
    list_.Clear();
    ScreenPainter painter(list_, static_cast<float>(b.height()));
    for (ScreenText* t : ScreenText::All()) t->Paint(painter);
    // A painter may add or remove painters; iterate over a snapshot.
    std::vector<Painter> snapshot = painters_;
    // A painter removed during this loop still paints this once, and one added waits for the next
    // overlay.
    for (const Painter& p : snapshot) {
        p.fn(painter);
        painter.ClearClip();  // one painter's clip never hides the next one's drawing
    }
    // Comes last, so it lies on top of the texts and painters.
    DebugOverlay::Paint(painter);
    list_.Build();
    stats_.overlayTriangles = list_.OverlayTriangleCount();
    b.Draw(list_);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    // The pending frame has to be drawn before frames_ is tested, or the first on-demand
    // screenshot would be refused.
    if (framePending_) RenderFrame();
    if (frames_ == 0 && !GlBackend::Main().unavailableReason().empty()) {
        Log::Error("Render: cannot write screenshot " + path + ": " + GlBackend::Main().unavailableReason());
        return false;
    }
    if (frames_ == 0) {
        Log::Error("Render: no frame drawn yet, screenshot " + path + " not written");
        return false;
    }
    GlBackend& b = GlBackend::Main();
    if (!b.isWindowed()) return b.SaveScreenshot(path);
    // A window may draw smaller than the game: draw this frame again at full size.
    b.SetFullSizeFrame(true);
    // Overlay painters run again here without a game update in between, so they should not advance
    // state on each call.
    RenderFrame();
    const bool ok = b.SaveScreenshot(path);
    // Switched back only after saving, so the picture is read from the full-size frame.
    b.SetFullSizeFrame(false);
    return ok;
}

}  // namespace engine
