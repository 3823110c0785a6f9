/*
 * Draws screen lists and 3D batches with OpenGL into an off-screen frame target, then scales that
 * picture into the window if there is one. Open chooses between window and headless; headless GL
 * objects wait for the first CanDraw. A frame runs from BeginFrame through target, clip, clear and
 * draw calls to EndFrame, all sharing target_, clip_ and the GL state they leave behind. Callers
 * work in game pixels (width_ by height_) even when the frame target is smaller. Textures upload
 * on first use and keep their GL objects in their native slot until released.
 */
#include "engine/render/GlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldBatch.h"

namespace engine {

// What a texture holds in the backend: the GL texture and, for a render
// texture, the framebuffer drawing into it.
struct GlBackend::GlTexture {
    GLuint texture = 0;
    // Filled by SetTarget for render textures; an uploaded Texture2D leaves fbo and depth at 0, so
    // the delete paths test each name.
    GLuint fbo = 0;
    GLuint depth = 0;
    // Size of the storage in GL. A width of 0 marks a fresh entry and makes Bind upload.
    int width = 0, height = 0;
    bool translucent = false;  // some pixel is not fully opaque
    bool drawnByCamera = false;  // rows bottom first
};

namespace {

// Share of the desktop's usable area the window may cover when fitted.
constexpr float kDesktopShare = 0.92f;
// Largest game surface we accept.
constexpr int kMaxTargetSide = 8192;

void ReleaseHook(Texture& t) { GlBackend::Main().Release(t); }

// These SDL drivers initialise without a display, so OpenWindow must not take their success for a
// usable window.
bool IsDisplaylessDriver(const char* name) {
    return name && (std::string(name) == "dummy" || std::string(name) == "offscreen");
}

// Row-major 4x4 (as Matrix4x4 keeps it) from a camera's view to clip space.
void ProjectionOf(const CameraProjection& cam, float out[16]) {
    std::fill(out, out + 16, 0.0f);
    Vector2 half = cam.HalfExtentsAt(1.0f);
    // The floors here and on the clip planes keep the divisions below away from zero.
    half.x = std::max(half.x, 1e-9f);
    half.y = std::max(half.y, 1e-9f);
    const float n = std::max(cam.nearClipPlane, 1e-4f);
    const float f = std::max(cam.farClipPlane, n + 1e-3f);
    out[0] = 1.0f / half.x;
    // Half extents at distance 1 give the scale directly: a 60 degree view has a half height of
    // tan 30 = 0.577, so y is scaled by 1.732.
    out[5] = 1.0f / half.y;
    if (cam.orthographic) {
        // Maps the near plane to -1 and the far plane to 1. With n = 1 and f = 3 the terms are 1
        // and -2: z = 1 gives -1, z = 3 gives 1.
        out[10] = 2.0f / (f - n);
        out[11] = -(f + n) / (f - n);
        out[15] = 1.0f;
    } else {
        // The same range after the divide by w, which out[14] sets to the view z. With n = 1 and f
        // = 3 the terms are 2 and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3.
        out[10] = (f + n) / (f - n);
        out[11] = -2.0f * f * n / (f - n);
        out[14] = 1.0f;
    }
}

// Which winding counts as the front is set by glFrontFace in DrawWorld.
void ApplyCull(CullMode mode) {
    if (mode == CullMode::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(mode == CullMode::Back ? GL_BACK : GL_FRONT);
}

}  // namespace

GlBackend& GlBackend::Main() {
    static GlBackend backend;
    return backend;
}

GlBackend::~GlBackend() {
    // Textures held by other statics may die after this; they must not call back,
    // and the context may already be gone.
    Texture::SetNativeRelease(nullptr);
    ReleaseAllTextures(false);
}

// Returns true even when no window opens: the backend is then headless, and whether it can draw is
// settled later by CanDraw.
bool GlBackend::Open(const BackendOptions& o) {
    // Also resets failed_, so reopening gives a backend that had given up another try.
    Close();
    Texture::SetNativeRelease(&ReleaseHook);
    width_ = std::clamp(o.width, 1, kMaxTargetSide);
    height_ = std::clamp(o.height, 1, kMaxTargetSide);
    if (width_ != o.width || height_ != o.height)
        Log::Warning("Render: size " + std::to_string(o.width) + "x" + std::to_string(o.height) + " clamped");
    headless_ = true;
    open_ = true;
    if (!o.headless) {
        if (OpenWindow(o)) return true;
        Log::Warning("Render: no window could be opened, drawing off-screen instead");
    }
    return true;
}

bool GlBackend::OpenWindow(const BackendOptions& o) {
    // Try the default video driver, then the usual desktop ones by name; a driver
    // chosen in the environment is taken as the user's word and not second-guessed.
    const char* candidates[] = {nullptr, "x11", "wayland"};
    const int tries = std::getenv("SDL_VIDEODRIVER") ? 1 : 3;
    bool inited = false;
    std::string driver;
    for (int i = 0; i < tries && !inited; ++i) {
        const char* name = candidates[i];
        if (name) SDL_SetHint(SDL_HINT_VIDEODRIVER, name);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            const char* got = SDL_GetCurrentVideoDriver();
            if (!IsDisplaylessDriver(got)) {
                inited = true;
                driver = got ? got : "";
            } else {
                // SDL keeps a running video driver across further inits, so without this quit the
                // next name would not be tried.
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
        } else {
            Log::Info(std::string("Render: video driver ") + (name ? name : "default") + " failed: " + SDL_GetError());
        }
    }
    // Otherwise a later video init would still be tied to the last name tried.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!inited) return false;

    int ww = width_, wh = height_;
    SDL_Rect usable;
    if (o.fitDesktop && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Shrinks the window, not the game. A 1080x1920 game on a 1920x1040 usable area gets s =
        // 1040 * 0.92 / 1920 = 0.498, a 538x956 window. The cap of 1 stops small games from being
        // enlarged.
        float s = std::min({1.0f, usable.w * kDesktopShare / width_, usable.h * kDesktopShare / height_});
        ww = std::max(1, static_cast<int>(width_ * s));
        wh = std::max(1, static_cast<int>(height_ * s));
    }
    std::string error;
    if (!context_.OpenWindow(o.title, ww, wh, error)) {
        Log::Warning("Render: " + error);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    headless_ = false;
    if (!MakeResources()) {
        Log::Warning("Render: " + unavailable_);
        // GL objects go while the window's context still exists, then the window, then SDL video.
        // Restoring headless_ and clearing unavailable_ lets CanDraw still try a headless context.
        FreeResources();
        context_.CloseWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        headless_ = true;
        unavailable_.clear();
        return false;
    }
    Log::Info("Render: window " + std::to_string(ww) + "x" + std::to_string(wh) + " showing " +
              std::to_string(width_) + "x" + std::to_string(height_) + " (" + driver + ", " + describe_ + ")");
    return true;
}

// Makes the headless context and the GL objects on the first call that needs them. A failure sets
// failed_, so later calls return false at once instead of retrying and logging each time; Close
// clears it.
bool GlBackend::CanDraw() {
    if (!open_ || failed_) return false;
    if (ready_) return true;
    std::string error;
    if (!GlContext::MakeHeadlessCurrent(error)) {
        unavailable_ = "no OpenGL context (" + error + ")";
    } else if (MakeResources()) {
        return true;
    }
    failed_ = true;
    FreeResources();
    Log::Warning("Render: " + unavailable_ + "; the game runs without drawing");
    return false;
}

// Gives up drawing until the next Close. The first reason is kept, since a backend that has
// already failed returns early.
void GlBackend::MarkUnavailable(const std::string& reason) {
    if (failed_ || !open_) return;
    if (ready_) FreeResources();
    failed_ = true;
    unavailable_ = reason;
    Log::Warning("Render: " + unavailable_ + "; the game runs without drawing");
}

// Needs a current context. On failure it leaves the reason in unavailable_ and whatever was
// already made in place; both callers then run FreeResources.
bool GlBackend::MakeResources() {
    describe_ = GlContext::Describe();
    std::string error;
    if (!programs_.Build(error)) {
        unavailable_ = error;
        return false;
    }
    glGenVertexArrays(1, &screenVao_);
    glGenBuffers(1, &screenVbo_);
    glBindVertexArray(screenVao_);
    // The attribute pointers below capture the buffer bound at this moment, so the bind must come
    // first. Later glBufferData calls refill the same buffer and the layout stays valid.
    glBindBuffer(GL_ARRAY_BUFFER, screenVbo_);
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, x)));
    glEnableVertexAttribArray(1);
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, u)));
    glGenVertexArrays(1, &worldVao_);
    glGenBuffers(1, &worldVbo_);
    glBindVertexArray(worldVao_);
    glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
    GlMeshCache::DescribeVertexLayout();
    glBindVertexArray(0);
    glGenSamplers(4, samplers_);
    // Bit 0 of the index selects linear filtering and bit 1 repeat, the same coding Bind uses: 0
    // is clamped nearest, 3 is repeating linear. Textures here have no mipmaps, and GL's default
    // minifying filter expects them, so drawing relies on a sampler being bound.
    for (int i = 0; i < 4; ++i) {
        const GLint wrap = (i & 2) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        const GLint filter = (i & 1) ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, wrap);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!MakeFrameTarget()) {
        unavailable_ = "cannot make the frame target";
        return false;
    }
    // Set last, because the drawing calls take ready_ to mean that programs, buffers, samplers and
    // frame target all exist.
    ready_ = true;
    return true;
}

void GlBackend::FrameSizeFor(int& w, int& h) const {
    w = width_;
    h = height_;
    if (!context_.window() || fullSize_) return;
    // A window smaller than the game is drawn at its own pixels: the same
    // picture, without shading pixels that the scaling would throw away.
    int dw = 0, dh = 0;
    context_.DrawableSize(dw, dh);
    // With no drawable area to fit, keep the game size rather than make an empty target.
    if (dw <= 0 || dh <= 0) return;
    // A 1080x1920 game in a 540x1000 drawable gets s = min(0.5, 0.52) = 0.5, a 540x960 target. The
    // cap of 1 means a larger window does not raise the size; EndFrame stretches the picture
    // instead.
    const float s = std::min({1.0f, static_cast<float>(dw) / width_, static_cast<float>(dh) / height_});
    w = std::max(1, static_cast<int>(std::lround(width_ * s)));
    h = std::max(1, static_cast<int>(std::lround(height_ * s)));
}

void GlBackend::SetFullSizeFrame(bool on) {
    if (fullSize_ == on) return;
    // Before the GL objects exist the flag is enough, as MakeResources sizes the target from it.
    // Afterwards the target is replaced, and the picture in it is lost.
    fullSize_ = on;
    if (ready_) MakeFrameTarget();
}

// Uses the frame target's real size, not the game size; the shaders' clip-space output makes up
// the difference.
void GlBackend::FullViewport() {
    if (target_)
        glViewport(0, 0, target_->width(), target_->height());
    else
        glViewport(0, 0, frameW_, frameH_);
}

// Replaces the frame target with one of the size FrameSizeFor gives now, dropping the old picture.
// The new framebuffer is left bound with the viewport covering it.
bool GlBackend::MakeFrameTarget() {
    FrameSizeFor(frameW_, frameH_);
    if (frameFbo_) glDeleteFramebuffers(1, &frameFbo_);
    if (frameColor_) glDeleteTextures(1, &frameColor_);
    if (frameDepth_) glDeleteRenderbuffers(1, &frameDepth_);
    glGenTextures(1, &frameColor_);
    glBindTexture(GL_TEXTURE_2D, frameColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frameW_, frameH_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &frameDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, frameDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, frameW_, frameH_);
    glGenFramebuffers(1, &frameFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameDepth_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glViewport(0, 0, frameW_, frameH_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return ok;
}

void GlBackend::FreeResources() {
    // Leaves without a GL call if nothing was made, as CanDraw also comes here when there is no
    // context at all. After a partial build the deletes below still work, because GL ignores the
    // name 0.
    if (!ready_ && !screenVao_ && !programs_.world[0].id && !frameFbo_) return;
    ReleaseAllTextures(true);
    meshes_.Clear();
    programs_.Destroy();
    glDeleteVertexArrays(1, &screenVao_);
    glDeleteBuffers(1, &screenVbo_);
    glDeleteVertexArrays(1, &worldVao_);
    glDeleteBuffers(1, &worldVbo_);
    glDeleteSamplers(4, samplers_);
    if (frameFbo_) glDeleteFramebuffers(1, &frameFbo_);
    if (frameColor_) glDeleteTextures(1, &frameColor_);
    if (frameDepth_) glDeleteRenderbuffers(1, &frameDepth_);
    screenVao_ = screenVbo_ = worldVao_ = worldVbo_ = 0;
    std::fill(samplers_, samplers_ + 4, 0u);
    // Names must not outlive their objects: MakeFrameTarget deletes any nonzero ones it finds,
    // which in a later context could belong to something else.
    frameFbo_ = frameColor_ = frameDepth_ = 0;
    ready_ = false;
}

// Pass false when the context may be gone: the bookkeeping is freed without a GL call. Clearing
// the native slots makes a surviving texture upload again on its next Bind.
void GlBackend::ReleaseAllTextures(bool glAlive) {
    for (Texture* t : uploaded_) {
        auto* g = static_cast<GlTexture*>(t->native);
        if (g && glAlive) {
            if (g->fbo) glDeleteFramebuffers(1, &g->fbo);
            if (g->depth) glDeleteRenderbuffers(1, &g->depth);
            if (g->texture) glDeleteTextures(1, &g->texture);
        }
        delete g;
        t->native = nullptr;
        t->nativeVersion = 0;
    }
    uploaded_.clear();
}

void GlBackend::Close() {
    // Comes before the window closes, since deleting GL objects needs the context. The
    // ReleaseAllTextures call after it finds an empty set in that case.
    if (ready_) FreeResources();
    ReleaseAllTextures(false);
    if (context_.window()) {
        context_.CloseWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    target_ = nullptr;
    clip_.reset();
    open_ = false;
    failed_ = false;
    unavailable_.clear();
    width_ = height_ = 0;
}

// Changes the game's size and leaves the window as it is. If the GL objects are not made yet, the
// new size is simply picked up when they are.
bool GlBackend::Resize(int w, int h) {
    w = std::clamp(w, 1, kMaxTargetSide);
    h = std::clamp(h, 1, kMaxTargetSide);
    if (!open_) return false;
    if (w == width_ && h == height_) return true;
    width_ = w;
    height_ = h;
    return !ready_ || MakeFrameTarget();
}

// In game pixels for the frame, which may differ from frameH_.
int GlBackend::targetHeight() const { return target_ ? target_->height() : height_; }

void GlBackend::ApplyScissor(const Rect* p) {
    const int fw = target_ ? target_->width() : frameW_, fh = target_ ? target_->height() : frameH_;
    if (!p) {
        // No rect means the whole target; the scissor test itself stays on.
        glScissor(0, 0, fw, fh);
        return;
    }
    // Top-left game pixels to the framebuffer's bottom-left ones.
    const float sx = target_ ? 1.0f : static_cast<float>(frameW_) / width_;
    const float sy = target_ ? 1.0f : static_cast<float>(frameH_) / height_;
    // Rounds outward, so a pixel the rect only partly covers is kept.
    const int x0 = static_cast<int>(std::floor(p->x * sx)), x1 = static_cast<int>(std::ceil(p->xMax() * sx));
    const int y0 = static_cast<int>(std::floor(p->y * sy)), y1 = static_cast<int>(std::ceil(p->yMax() * sy));
    // Flips y: in a 1080x1920 game on a 540x960 target, a 300x400 rect at (100, 200) spans x 50 to
    // 200 and y 100 to 300 from the top, giving glScissor(50, 660, 150, 200). GL rejects negative
    // sizes, hence the max.
    glScissor(x0, fh - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void GlBackend::BeginFrame() {
    if (!CanDraw()) return;
    // Cleared before FullViewport and ApplyScissor, which would otherwise measure the last render
    // texture instead of the frame.
    target_ = nullptr;
    clip_.reset();
    drawCalls_ = 0;
    int w = 0, h = 0;
    FrameSizeFor(w, h);
    if (w != frameW_ || h != frameH_) MakeFrameTarget();  // the window was resized
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    FullViewport();
    glEnable(GL_SCISSOR_TEST);
    ApplyScissor(nullptr);
}

// Sends drawing to a render texture, or back to the frame for nullptr, and drops the current clip
// either way. The GL side of a render texture is made the first time it becomes the target.
bool GlBackend::SetTarget(RenderTexture* rt) {
    if (!CanDraw()) return false;
    clip_.reset();
    if (!rt) {
        target_ = nullptr;
        glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
        FullViewport();
        glEnable(GL_SCISSOR_TEST);
        ApplyScissor(nullptr);
        return true;
    }
    auto* g = static_cast<GlTexture*>(rt->native);
    if (!g) {
        g = new GlTexture();
        g->width = rt->width();
        g->height = rt->height();
        g->translucent = true;  // whatever the camera leaves clear shows through
        g->drawnByCamera = true;
        glGenTextures(1, &g->texture);
        glBindTexture(GL_TEXTURE_2D, g->texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g->width, g->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &g->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, g->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, g->width, g->height);
        glGenFramebuffers(1, &g->fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, g->fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g->texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g->depth);
        rt->native = g;
        rt->nativeVersion = rt->contentVersion();
        uploaded_.insert(rt);
        // The native slot and uploaded_ are filled by now, so Release can find and delete the
        // half-made objects; drawing then returns to the frame.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("Render: cannot draw into render texture '" + rt->name + "'");
            Release(*rt);
            SetTarget(nullptr);
            return false;
        }
        // The scissor still holds the previous target's rect and would limit the clear. This runs
        // only at creation: later switches to the texture keep its contents.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    target_ = rt;
    glBindFramebuffer(GL_FRAMEBUFFER, g->fbo);
    glViewport(0, 0, g->width, g->height);
    glEnable(GL_SCISSOR_TEST);
    ApplyScissor(nullptr);
    return true;
}

void GlBackend::SetClip(const Rect* p) {
    if (!ready_) return;
    // Kept as a copy, because Draw and ClearArea move the scissor for their own needs and restore
    // it from here.
    if (p)
        clip_ = *p;
    else
        clip_.reset();
    ApplyScissor(p);
}

void GlBackend::ClearArea(const Rect* p, unsigned bits) {
    // An explicit rect wins over the clip; with neither, the whole target is cleared.
    const Rect* area = p ? p : (clip_ ? &*clip_ : nullptr);
    const float w = static_cast<float>(target_ ? target_->width() : width_), h = static_cast<float>(targetHeight());
    // A clear of the whole target without the scissor is a fast clear on most GLs.
    const bool whole = !area || (area->x <= 0 && area->y <= 0 && area->xMax() >= w && area->yMax() >= h);
    if (whole)
        glDisable(GL_SCISSOR_TEST);
    else
        ApplyScissor(area);
    // glClear obeys the depth mask, and Draw leaves it off; without this line a depth clear after
    // a screen pass would do nothing.
    glDepthMask(GL_TRUE);
    glClear(bits);
    glEnable(GL_SCISSOR_TEST);
    ApplyScissor(clip_ ? &*clip_ : nullptr);
}

void GlBackend::Clear(Color c, const Rect* p) {
    if (!ready_) return;
    glClearColor(c.r, c.g, c.b, c.a);
    ClearArea(p, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Keeps the colours, so what is drawn next goes over the picture without being hidden by earlier
// geometry.
void GlBackend::ClearDepth(const Rect* p) {
    if (!ready_) return;
    ClearArea(p, GL_DEPTH_BUFFER_BIT);
}

// Uploads the texture if its contents changed, then binds it with a matching sampler to unit 0. A
// null result means it cannot be drawn now, and the callers skip the draw.
GlBackend::GlTexture* GlBackend::Bind(const Texture* ct, bool repeat) {
    if (!ct) return nullptr;
    Texture* t = const_cast<Texture*>(ct);  // the native slot is backend bookkeeping
    auto* g = static_cast<GlTexture*>(t->native);
    if (dynamic_cast<RenderTexture*>(t)) {
        // Sampling a texture that is attached to the current framebuffer is undefined in GL.
        if (!g || t == target_) return nullptr;  // never drawn into, or being drawn into now
    } else {
        auto* t2 = dynamic_cast<Texture2D*>(t);
        if (!t2) return nullptr;
        if (!g) {
            g = new GlTexture();
            glGenTextures(1, &g->texture);
            t->native = g;
            uploaded_.insert(t);
        }
        // The width test forces the first upload even if the two version numbers happen to match.
        if (t->nativeVersion != t->contentVersion() || !g->width) {
            glBindTexture(GL_TEXTURE_2D, g->texture);
            const auto& px = t2->Pixels();
            // New storage is allocated only when the size changed; otherwise the pixels are
            // replaced in place.
            if (g->width != t2->width() || g->height != t2->height()) {
                g->width = t2->width();
                g->height = t2->height();
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g->width, g->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
            } else {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, g->width, g->height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
            }
            // Scanned once per upload. A single pixel with alpha 254 is enough to move meshes
            // using the texture to DrawWorld's sorted pass.
            g->translucent = std::any_of(px.begin(), px.end(), [](const Color32& c) { return c.a < 255; });
            ++textureUploads_;
            t->nativeVersion = t->contentVersion();
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g->texture);
    glBindSampler(0, samplers_[(repeat ? 2 : 0) | (t->filterMode == FilterMode::Point ? 0 : 1)]);
    return g;
}

void GlBackend::Release(Texture& t) {
    auto* g = static_cast<GlTexture*>(t.native);
    // The entry leaves uploaded_ even if there is no GL object to delete, since the set holds
    // plain pointers and a dying texture must not stay in it.
    if (uploaded_.erase(&t) && g && ready_) {
        if (g->fbo) glDeleteFramebuffers(1, &g->fbo);
        if (g->depth) glDeleteRenderbuffers(1, &g->depth);
        if (g->texture) glDeleteTextures(1, &g->texture);
    }
    // target_ is a plain pointer too, so it falls back to the frame.
    if (target_ == &t) {
        target_ = nullptr;
        if (ready_) glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    }
    delete g;
    t.native = nullptr;
    t.nativeVersion = 0;
}

// Draws the vertices and batches that DrawList::Build laid out, in order and without depth.
// Triangles added since that Build do not appear.
void GlBackend::Draw(const DrawList& list) {
    if (!ready_) return;
    const auto& verts = list.Vertices();
    if (verts.empty()) return;
    for (const ScreenProgram& q : programs_.screen) {
        glUseProgram(q.id);
        // The size is given in game pixels, so list coordinates stay right on a smaller frame
        // target.
        glUniform2f(q.target, static_cast<float>(target_ ? target_->width() : width_),
                    static_cast<float>(targetHeight()));
        glUniform1i(q.tex, 0);
    }
    const ScreenProgram* current = &programs_.screen[1];
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage adds up in a render texture: 0.5 over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(screenVao_);
    glBindBuffer(GL_ARRAY_BUFFER, screenVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(DrawVertex)), verts.data(),
                 GL_STREAM_DRAW);
    // -1 matches the scissor on entry, which already holds the pass's own clip.
    int clip = -1;
    for (const DrawList::Batch& b : list.Batches()) {
        if (b.clip != clip) {
            clip = b.clip;
            // A batch's clip replaces the pass's own (a camera viewport) while it lasts.
            ApplyScissor(clip >= 0 ? &list.Clips()[clip] : (clip_ ? &*clip_ : nullptr));
        }
        // ApplyScissor rounds outward, so a clip 0.4 pixels wide would still show a whole column;
        // skip it instead.
        if (clip >= 0 && (list.Clips()[clip].width < 1 || list.Clips()[clip].height < 1)) continue;
        GlTexture* g = b.texture ? Bind(b.texture, false) : nullptr;
        if (b.texture && !g) continue;  // a texture we cannot draw: skip, never draw garbage
        const ScreenProgram& q = programs_.Screen(g != nullptr);
        if (&q != current) {
            glUseProgram(q.id);
            current = &q;
        }
        // Camera-drawn textures store the bottom row first, uploaded ones the top row, so v must
        // be turned for the former.
        if (g) glUniform1i(q.flipV, g->drawnByCamera ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.firstVertex), static_cast<GLsizei>(b.vertexCount));
        ++drawCalls_;
    }
    if (clip >= 0) ApplyScissor(clip_ ? &*clip_ : nullptr);
    glBindVertexArray(0);
}

// Draws opaque meshes first with depth writes, then see-through meshes and loose triangles merged
// by depth. The program, texture and cull state is shared between the passes through the lambdas
// below.
void GlBackend::DrawWorld(const WorldBatch& world, const Lighting& lighting) {
    if (!ready_) return;
    const CameraProjection& cam = world.camera();
    const Rect& pr = cam.pixelRect;
    const float sx = target_ ? 1.0f : static_cast<float>(frameW_) / width_;
    const float sy = target_ ? 1.0f : static_cast<float>(frameH_) / height_;
    // pixelRect counts y upward as GL does, so it needs scaling but no flip.
    glViewport(static_cast<GLint>(std::lround(pr.x * sx)), static_cast<GLint>(std::lround(pr.y * sy)),
               static_cast<GLsizei>(std::lround(pr.width * sx)), static_cast<GLsizei>(std::lround(pr.height * sy)));
    float proj[16];
    ProjectionOf(cam, proj);
    const Matrix4x4 view = cam.worldToCameraMatrix();
    const Vector3 toLight = (-lighting.lightDirection).Normalized();
    // Without a light the diffuse term is zero, which leaves the ambient colour.
    const Color diffuse = lighting.hasLight ? lighting.lightColor * lighting.lightIntensity : Color(0, 0, 0, 0);
    // The pass's two programs (with and without a texture) share its camera, light and fog.
    const WorldProgram* programs[2] = {&programs_.World(false, lighting.fog), &programs_.World(true, lighting.fog)};
    for (const WorldProgram* q : programs) {
        glUseProgram(q->id);
        // GL_TRUE has GL transpose our row-major matrices on upload.
        glUniformMatrix4fv(q->view, 1, GL_TRUE, &view.m[0][0]);
        glUniformMatrix4fv(q->proj, 1, GL_TRUE, proj);
        glUniform3f(q->toLight, toLight.x, toLight.y, toLight.z);
        glUniform3f(q->ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
        glUniform3f(q->diffuse, diffuse.r, diffuse.g, diffuse.b);
        glUniform1i(q->fogMode, static_cast<int>(lighting.fogMode));
        glUniform3f(q->fogColor, lighting.fogColor.r, lighting.fogColor.g, lighting.fogColor.b);
        glUniform1f(q->fogDensity, lighting.fogDensity);
        glUniform1f(q->fogStart, lighting.fogStart);
        glUniform1f(q->fogEnd, lighting.fogEnd);
        glUniform1i(q->tex, 0);
    }
    // The loop above ends with this program in use; current must mirror GL's state for the
    // switches below to be skipped correctly.
    const WorldProgram* current = programs[1];
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);  // our triangles are clockwise from the front

    const auto& items = world.Meshes();
    // Whether an item is see-through needs its mesh and texture uploaded.
    struct Prepared {
        const GlMeshCache::Entry* mesh;
        bool transparent;
    };
    std::vector<Prepared> prepared(items.size());
    // The pointers kept in prepared are used until the end of the pass, so fetching a later mesh
    // must not move the cache entries of earlier ones.
    for (size_t i = 0; i < items.size(); ++i) {
        const WorldBatch::MeshItem& it = items[i];
        const GlMeshCache::Entry& e = meshes_.Get(*it.mesh, frame_);
        GlTexture* g = it.surface.texture ? Bind(it.surface.texture, true) : nullptr;
        // Any one cause is enough: an opaque mesh with a fully opaque tint still goes to the
        // sorted pass if its texture has a clear pixel.
        prepared[i] = {&e, it.surface.color.a < 0.999f || e.translucent || (g && g->translucent)};
    }

    const Texture* boundTexture = nullptr;
    GlTexture* boundGl = nullptr;
    bool haveBound = false, boundRepeat = false;
    // Binds the surface's texture and program; false when its texture cannot be drawn.
    auto setSurface = [&](const SurfaceParams& s, bool loose) {
        GlTexture* g = nullptr;
        if (s.texture) {
            // Meshes repeat their textures and loose triangles clamp them, so the same texture
            // needs a new Bind when the kind changes. A failed Bind is remembered as well.
            if (!haveBound || boundTexture != s.texture || boundRepeat != !loose) {
                boundGl = Bind(s.texture, !loose);
                boundTexture = s.texture;
                boundRepeat = !loose;
                haveBound = true;
            }
            g = boundGl;
            if (!g) return false;
        }
        const WorldProgram* q = programs[g ? 1 : 0];
        if (q != current) {
            glUseProgram(q->id);
            current = q;
        }
        if (g) glUniform1i(q->flipV, g->drawnByCamera ? 1 : 0);
        ApplyCull(s.cull);
        return true;
    };
    auto drawItem = [&](size_t i) {
        const WorldBatch::MeshItem& it = items[i];
        const SurfaceParams& s = it.surface;
        if (!setSurface(s, false)) return;
        const WorldProgram& p = *current;
        glUniformMatrix4fv(p.model, 1, GL_TRUE, &it.localToWorld.m[0][0]);
        if (s.lit) {
            // Normals need the inverse transpose to stay perpendicular under uneven scale:
            // stretching x by 2 scales a normal's x by 0.5. Unlit surfaces skip the inversion.
            const Matrix4x4 nm = it.localToWorld.Inverse().Transpose();
            const float n3[9] = {nm.m[0][0], nm.m[0][1], nm.m[0][2], nm.m[1][0], nm.m[1][1],
                                 nm.m[1][2], nm.m[2][0], nm.m[2][1], nm.m[2][2]};
            glUniformMatrix3fv(p.normalMat, 1, GL_TRUE, n3);
        }
        glUniform4f(p.color, s.color.r, s.color.g, s.color.b, s.color.a);
        glUniform4f(p.addColor, s.addColor.r, s.addColor.g, s.addColor.b, 0.0f);
        glUniform4f(p.st, s.textureST.x, s.textureST.y, s.textureST.z, s.textureST.w);
        glUniform1i(p.lit, s.lit ? 1 : 0);
        glUniform1i(p.vertexColors, s.useVertexColors ? 1 : 0);
        const auto& range = prepared[i].mesh->ranges[static_cast<size_t>(it.submesh)];
        if (range.second == 0) return;
        glBindVertexArray(prepared[i].mesh->vao);
        // The range holds index positions while GL wants a byte offset: a first index of 30
        // becomes 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.second), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(range.first) * sizeof(uint32_t)));
        ++drawCalls_;
    };

    // Opaque: grouped by texture then mesh, so state changes stay few.
    std::vector<uint32_t> opaque;
    for (uint32_t i = 0; i < items.size(); ++i)
        if (!prepared[i].transparent) opaque.push_back(i);
    // std::less gives unrelated pointers a defined order, which a bare < does not. Depth testing
    // settles what covers what, so opaque meshes are free to be reordered.
    std::stable_sort(opaque.begin(), opaque.end(), [&](uint32_t a, uint32_t b) {
        if (items[a].surface.texture != items[b].surface.texture)
            return std::less<const Texture*>()(items[a].surface.texture, items[b].surface.texture);
        return std::less<const Mesh*>()(items[a].mesh, items[b].mesh);
    });
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);  // nothing shows through: skip reading the target (dear on a software GL)
    for (uint32_t i : opaque) drawItem(i);
    glEnable(GL_BLEND);

    // See-through: meshes and loose triangles together, farthest first; equal
    // depths keep the order they were drawn in.
    struct Far {
        float depth;
        uint32_t order;
        int32_t mesh;  // index into items, or -1 for loose triangle `tri`
        uint32_t tri;
    };
    std::vector<Far> far;
    for (uint32_t i = 0; i < items.size(); ++i)
        if (prepared[i].transparent) far.push_back({items[i].depth, items[i].order, static_cast<int32_t>(i), 0});
    const auto& tris = world.Triangles();
    for (uint32_t i = 0; i < tris.size(); ++i) far.push_back({tris[i].depth, tris[i].order, -1, i});
    // Meshes and loose triangles are compared on the same depth and order fields, so either kind
    // can fall between two of the other.
    std::sort(far.begin(), far.end(), [](const Far& a, const Far& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
    // Loose triangles in drawing order, into one buffer.
    looseScratch_.clear();
    const auto& verts = world.Vertices();
    // Packing in far's order makes each run of loose triangles there a contiguous range of the
    // buffer, which looseAt relies on. Normals are zero because these are drawn unlit.
    for (const Far& f : far) {
        if (f.mesh >= 0) continue;
        const uint32_t v0 = tris[f.tri].firstVertex;
        for (uint32_t k = 0; k < 3; ++k) {
            const WorldBatch::Vertex& v = verts[v0 + k];
            looseScratch_.push_back({{v.position.x, v.position.y, v.position.z},
                                     {0, 0, 0},
                                     {v.color.r, v.color.g, v.color.b, v.color.a},
                                     {v.uv.x, v.uv.y}});
        }
    }
    if (!looseScratch_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(looseScratch_.size() * sizeof(GlWorldVertex)),
                     looseScratch_.data(), GL_STREAM_DRAW);
    }
    // See-through surfaces are still hidden by opaque ones but write no depth, so they cannot
    // block each other.
    glDepthMask(GL_FALSE);
    static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    uint32_t looseAt = 0;  // triangles of the loose buffer drawn so far
    const auto& surfaces = world.Surfaces();
    for (size_t i = 0; i < far.size();) {
        if (far[i].mesh >= 0) {
            drawItem(static_cast<size_t>(far[i].mesh));
            ++i;
            continue;
        }
        // A run of loose triangles sharing a surface.
        const uint32_t surface = tris[far[i].tri].surface;
        // For a mesh, two triangles of surface 0 and one of surface 1, the runs are 2 and 1
        // triangles long and start at buffer vertices 0 and 6.
        size_t j = i;
        while (j < far.size() && far[j].mesh < 0 && tris[far[j].tri].surface == surface) ++j;
        const uint32_t count = static_cast<uint32_t>(j - i);
        if (setSurface(surfaces[surface], true)) {
            const WorldProgram& p = *current;
            // Uniforms persist in a program, so each value a mesh may have set is put back to
            // neutral. The vertices are already in world space and carry their own colours.
            glUniformMatrix4fv(p.model, 1, GL_TRUE, kIdentity);
            glUniform4f(p.color, 1, 1, 1, 1);
            glUniform4f(p.addColor, 0, 0, 0, 0);
            glUniform4f(p.st, 1, 1, 0, 0);
            glUniform1i(p.lit, 0);
            glUniform1i(p.vertexColors, 1);
            glBindVertexArray(worldVao_);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(looseAt * 3), static_cast<GLsizei>(count * 3));
            ++drawCalls_;
        }
        // Advances even if the surface could not be drawn; otherwise later runs would read this
        // run's vertices.
        looseAt += count;
        i = j;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The camera's viewport may cover just part of the target, and Draw expects the full one.
    FullViewport();
}

void GlBackend::EndFrame() {
    if (!ready_) return;
    if (target_) SetTarget(nullptr);
    // frame_ is the stamp DrawWorld gives the mesh cache with each fetch; it moves on here with or
    // without a window.
    meshes_.EndFrame(++frame_);
    if (!context_.window()) return;
    int dw = 0, dh = 0;
    context_.DrawableSize(dw, dh);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor would cut both the clear of the bars and the blit.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, dw, dh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Fits the picture and centres it: a 1080x1920 game in a 1280x720 drawable gets s = 0.375, a
    // 405x720 picture at x = 437 with black bars beside it.
    float s = std::min(static_cast<float>(dw) / width_, static_cast<float>(dh) / height_);
    const int w = static_cast<int>(width_ * s), h = static_cast<int>(height_ * s);
    const int x = (dw - w) / 2, y = (dh - h) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    glBlitFramebuffer(0, 0, frameW_, frameH_, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    context_.Swap();
    // Leaves the frame target bound again, as drawing code expects between frames.
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
}

// Undoes EndFrame's letterbox and turns y upward. In a 1280x720 window showing a 1080x1920 game,
// (640, 180) gives x = (640 - 437.5) / 0.375 = 540 and y = 1920 - 480 = 1440. Points on the bars
// fall outside the game's range and are not clamped.
Vector2 GlBackend::WindowToScreen(int wx, int wy) const {
    if (!context_.window() || width_ <= 0 || height_ <= 0)
        return {static_cast<float>(wx), static_cast<float>(height_ - wy)};
    // Window coordinates are in points; the letterbox is computed in the same units.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(context_.window(), &ww, &wh);
    float s = std::min(static_cast<float>(ww) / width_, static_cast<float>(wh) / height_);
    if (s <= 0) s = 1;
    float ox = (ww - width_ * s) * 0.5f, oy = (wh - height_ * s) * 0.5f;
    float x = (wx - ox) / s, yDown = (wy - oy) / s;
    return {x, height_ - yDown};
}

bool GlBackend::SaveScreenshot(const std::string& path) {
    if (!open_ || !CanDraw()) {
        Log::Error("Render: cannot write screenshot " + path + ": " +
                   (unavailable_.empty() ? std::string("nothing is open") : unavailable_));
        return false;
    }
    // The image has the frame target's size, which a small window reduces; SetFullSizeFrame gives
    // the game's full size.
    const int width = frameW_, height = frameH_;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        Log::Error(std::string("Render: cannot allocate the screenshot: ") + SDL_GetError());
        return false;
    }
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // Copied row by row because SDL's pitch may be larger than a packed row.
    for (int y = 0; y < height; ++y)  // the framebuffer's rows go bottom up
        std::memcpy(static_cast<uint8_t*>(shot->pixels) + static_cast<size_t>(y) * shot->pitch,
                    &rows[static_cast<size_t>(height - 1 - y) * rowBytes], rowBytes);
    const int rc = IMG_SavePNG(shot, path.c_str());
    SDL_FreeSurface(shot);
    if (rc != 0) {
        Log::Error("Render: cannot write screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    Log::Info("Render: screenshot written to " + path);
    return true;
}

// Takes game pixels from the top left; outside them, or before the GL objects exist, the result is
// empty.
std::optional<Color> GlBackend::ReadPixel(int x, int y) {
    if (!ready_ || x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    uint8_t px[4] = {};
    // Game pixel (100, 200) of 1080x1920 on a 540x960 target is frame pixel (50, 100), which GL
    // reads at row 960 - 1 - 100 = 859.
    const int fx = x * frameW_ / width_, fy = y * frameH_ / height_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    glReadPixels(fx, frameH_ - 1 - fy, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    return Color::FromBytes(px[0], px[1], px[2], px[3]);
}

}  // namespace engine
