/*
 * Draws finished draw lists with SDL's 2D renderer, into a frame texture shown in a window or,
 * without a window, straight into a memory surface. A frame runs from BeginFrame through
 * SetTarget, Clear, SetClip and Draw calls to EndFrame, which scales the frame texture into the
 * window. Draw gets its textures from NativeFor, which uploads pixels on first use and again when
 * their version changes. uploaded_ records the engine textures that hold an SDL texture, so that
 * these can be freed before the renderer goes.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Draw hands the vertex array to SDL by casting the pointer, without converting, so size and field
// offsets have to agree exactly.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position), "DrawVertex layout");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex layout");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex layout");

namespace {

// Share of the desktop's usable area the window may cover when fitted.
constexpr float kDesktopShare = 0.92f;
// Largest game surface we accept; beyond this the memory surface alone is >256 MB.
constexpr int kMaxTargetSide = 8192;

void ReleaseHook(Texture& t) { SdlBackend::Main().Release(t); }

std::string SdlError() { return SDL_GetError(); }

// SDL can start these drivers successfully although they show nothing on a screen, so OpenWindow
// has to treat them as a failure.
bool IsDisplaylessDriver(const char* name) {
    return name && (std::string(name) == "dummy" || std::string(name) == "offscreen");
}

}  // namespace

SdlBackend& SdlBackend::Main() {
    static SdlBackend backend;
    return backend;
}

SdlBackend::~SdlBackend() {
    // Textures held by other statics may die after this; they must not call back.
    Texture::SetNativeRelease(nullptr);
}

bool SdlBackend::Open(const BackendOptions& o) {
    // Opening again starts from nothing: the previous window, renderer and textures are freed
    // first.
    Close();
    Texture::SetNativeRelease(&ReleaseHook);
    int w = std::clamp(o.width, 1, kMaxTargetSide), h = std::clamp(o.height, 1, kMaxTargetSide);
    if (w != o.width || h != o.height)
        Log::Warning("Render: size " + std::to_string(o.width) + "x" + std::to_string(o.height) + " clamped");
    BackendOptions opts = o;
    opts.width = w;
    opts.height = h;
    // A failed OpenWindow leaves no window or renderer behind, so the off-screen path can start
    // afresh.
    if (!opts.headless && OpenWindow(opts)) return true;
    if (!opts.headless) Log::Warning("Render: no window could be opened, drawing off-screen instead");
    return OpenOffscreen(w, h);
}

bool SdlBackend::OpenWindow(const BackendOptions& o) {
    // Try the default video driver, then the usual desktop ones by name; a driver
    // chosen in the environment is taken as the user's word and not second-guessed.
    const char* candidates[] = {nullptr, "x11", "wayland"};
    // With the variable set only the first entry is tried; its null name leaves SDL's own choice
    // in force.
    const int tries = std::getenv("SDL_VIDEODRIVER") ? 1 : 3;
    for (int i = 0; i < tries; ++i) {
        const char* name = candidates[i];
        if (name) SDL_SetHint(SDL_HINT_VIDEODRIVER, name);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            const char* got = SDL_GetCurrentVideoDriver();
            if (!IsDisplaylessDriver(got)) {
                videoInited_ = true;
                driver_ = got ? got : "";
                break;
            }
            // The subsystem started, but on a driver without a display. It has to be shut down
            // before the next name can take effect.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        } else {
            Log::Info(std::string("Render: video driver ") + (name ? name : "default") + " failed: " + SdlError());
        }
    }
    // The hint is only for this search; left in place it would force the last name tried on later
    // video starts.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!videoInited_) return false;

    int ww = o.width, wh = o.height;
    SDL_Rect usable;
    if (o.fitDesktop && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Only shrinks, never enlarges, and keeps the proportions. A 1920x1080 game on a usable
        // area of 1280x720 gets a factor of about 0.613 and a window of 1177x662; the game still
        // draws at 1920x1080.
        float s = std::min({1.0f, usable.w * kDesktopShare / o.width, usable.h * kDesktopShare / o.height});
        ww = std::max(1, static_cast<int>(o.width * s));
        wh = std::max(1, static_cast<int>(o.height * s));
    }
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Warning("Render: SDL_CreateWindow failed: " + SdlError());
        Close();
        return false;
    }
    // Target texture support is required because the game draws into frame_, not into the window.
    // The software renderer is the fallback.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Warning("Render: SDL_CreateRenderer failed: " + SdlError());
        Close();
        return false;
    }
    // Set before CreateFrameTarget, which reads its size from these fields.
    width_ = o.width;
    height_ = o.height;
    if (!CreateFrameTarget()) {
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Log::Info("Render: window " + std::to_string(ww) + "x" + std::to_string(wh) + " showing " +
              std::to_string(width_) + "x" + std::to_string(height_) + " (" + driver_ + ")");
    return true;
}

bool SdlBackend::CreateFrameTarget() {
    // The old target goes first, so after a failure frame_ is null and the caller has to recover
    // or close.
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!frame_) {
        Log::Warning("Render: cannot create the frame target: " + SdlError());
        return false;
    }
    // The frame is usually stretched or shrunk to the window's size in EndFrame; linear filtering
    // smooths that.
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
    return true;
}

bool SdlBackend::OpenOffscreen(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error("Render: cannot create the off-screen surface: " + SdlError());
        return false;
    }
    // This renderer writes into the surface's memory, so headless drawing needs no frame_, which
    // stays null.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error("Render: cannot create the software renderer: " + SdlError());
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    width_ = w;
    height_ = h;
    driver_ = "offscreen";
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// SDL textures belong to the renderer that made them and die with it, so this runs before the
// renderer is destroyed. Clearing the native slots makes ordinary textures upload again on their
// next use; render textures come back empty when next drawn into.
void SdlBackend::ReleaseAllTextures() {
    for (Texture* t : uploaded_) {
        if (renderer_ && t->native) SDL_DestroyTexture(static_cast<SDL_Texture*>(t->native));
        t->native = nullptr;
        t->nativeVersion = 0;
    }
    uploaded_.clear();
}

// Frees in order of dependence: textures, then the renderer, then the surface or window it draws
// on, and the video subsystem last. Pointers are nulled on the way, so it can be called twice or
// on a half-opened window.
void SdlBackend::Close() {
    ReleaseAllTextures();
    target_ = nullptr;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoInited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInited_ = false;
    width_ = height_ = 0;
}

bool SdlBackend::Resize(int w, int h) {
    w = std::clamp(w, 1, kMaxTargetSide);
    h = std::clamp(h, 1, kMaxTargetSide);
    // With nothing to change, the result only tells whether a renderer is open.
    if (!renderer_ || (w == width_ && h == height_)) return renderer_ != nullptr;
    if (window_) {
        int oldW = width_, oldH = height_;
        width_ = w;
        height_ = h;
        // In a window only the frame target depends on the game size; the renderer and uploaded
        // textures stay. If the new target fails, the old size is restored and its target made
        // again, since CreateFrameTarget has already destroyed it.
        if (!CreateFrameTarget()) {
            width_ = oldW;
            height_ = oldH;
            return CreateFrameTarget();
        }
        return true;
    }
    // The software renderer is tied to its surface, so both are rebuilt for the new size, and the
    // textures made by that renderer have to go first.
    ReleaseAllTextures();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return OpenOffscreen(w, h);
}

// Points drawing at the whole frame. It does not clear the pixels; that is left to Clear.
void SdlBackend::BeginFrame() {
    if (!renderer_) return;
    target_ = nullptr;
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlBackend::SetTarget(RenderTexture* rt) {
    if (!renderer_) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!rt) {
        target_ = nullptr;
        SDL_SetRenderTarget(renderer_, frame_);  // frame_ is null headless: the surface
        return true;
    }
    SDL_Texture* tex = static_cast<SDL_Texture*>(rt->native);
    // A render texture gets its SDL texture the first time it is drawn into, and again after a
    // release.
    if (!tex) {
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rt->width(),
                                rt->height());
        if (!tex) {
            Log::Error("Render: cannot create render texture '" + rt->name + "': " + SdlError());
            return false;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        rt->native = tex;
        rt->nativeVersion = rt->contentVersion();
        // Registering it here is what lets Release and ReleaseAllTextures destroy it later.
        uploaded_.insert(rt);
    }
    if (SDL_SetRenderTarget(renderer_, tex) != 0) {
        Log::Error("Render: cannot draw into render texture: " + SdlError());
        // Falls back to the frame so that SDL is left with a target that exists.
        SDL_SetRenderTarget(renderer_, frame_);
        return false;
    }
    target_ = rt;
    return true;
}

void SdlBackend::SetClip(const Rect* p) {
    if (!renderer_) return;
    if (!p) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Backend pixels with y down; fractions are cut off, so 10.7 becomes 10.
    SDL_Rect r{static_cast<int>(p->x), static_cast<int>(p->y), static_cast<int>(p->width),
               static_cast<int>(p->height)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::Clear(Color c, const Rect* p) {
    if (!renderer_) return;
    // With blending off the colour replaces what is there, alpha included. Blended, a clear to a
    // transparent colour through the rectangle path would change nothing. Blending is switched
    // back on below because the rest of the drawing expects it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    if (p) {
        SDL_FRect r{p->x, p->y, p->width, p->height};
        SDL_RenderFillRectF(renderer_, &r);
    } else {
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlBackend::NativeFor(const Texture* ct) {
    if (!ct || !renderer_) return nullptr;
    Texture* t = const_cast<Texture*>(ct);  // the native slot is backend bookkeeping
    // Its pixels exist only in the backend, so there is nothing to upload. Before the first draw
    // into it this is null, and Draw skips the batch.
    if (auto* rt = dynamic_cast<RenderTexture*>(t)) return static_cast<SDL_Texture*>(rt->native);
    auto* t2 = dynamic_cast<Texture2D*>(t);
    if (!t2) return nullptr;
    SDL_Texture* tex = static_cast<SDL_Texture*>(t->native);
    // Reused while the pixels are unchanged: if version 3 was uploaded and the texture is now at
    // 4, the code goes on to upload again into the same SDL texture.
    if (tex && t->nativeVersion == t->contentVersion()) return tex;
    if (!tex) {
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t2->width(),
                                t2->height());
        if (!tex) {
            Log::Error("Render: cannot create texture '" + t->name + "': " + SdlError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // The filter mode is read only when the SDL texture is made, not on later uploads.
        SDL_SetTextureScaleMode(tex, t->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        t->native = tex;
        uploaded_.insert(t);
    }
    // Rows are tightly packed at four bytes a pixel, so a texture 100 wide has a pitch of 400.
    SDL_UpdateTexture(tex, nullptr, t2->Pixels().data(), t2->width() * 4);
    t->nativeVersion = t->contentVersion();
    return tex;
}

void SdlBackend::Release(Texture& t) {
    // erase gives 1 only for a texture recorded here, so its SDL texture is destroyed once, and a
    // texture that was never uploaded passes through unharmed.
    if (uploaded_.erase(&t) && renderer_ && t.native) SDL_DestroyTexture(static_cast<SDL_Texture*>(t.native));
    // Drawing must not go on into a texture that is gone, so the frame becomes the target again.
    if (target_ == &t) {
        target_ = nullptr;
        if (renderer_) SDL_SetRenderTarget(renderer_, frame_);
    }
    t.native = nullptr;
    t.nativeVersion = 0;
}

void SdlBackend::Draw(const DrawList& list) {
    if (!renderer_) return;
    const auto& verts = list.Vertices();
    if (verts.empty()) return;
    const SDL_Vertex* base = reinterpret_cast<const SDL_Vertex*>(verts.data());
    // The pass's own clip (a camera viewport) is restored after clipped batches.
    SDL_Rect outer;
    SDL_RenderGetClipRect(renderer_, &outer);
    const bool hadOuter = SDL_RenderIsClipEnabled(renderer_);
    // -1 stands for no overlay clip. The clip is set only when it changes between batches: for
    // clips -1, -1, 2, 2, -1 that happens at the third and the fifth batch.
    int clip = -1;
    for (const DrawList::Batch& b : list.Batches()) {
        if (b.clip != clip) {
            clip = b.clip;
            if (clip < 0) {
                SDL_RenderSetClipRect(renderer_, hadOuter ? &outer : nullptr);
            } else {
                const Rect& r = list.Clips()[clip];
                SDL_Rect cr{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                            static_cast<int>(r.height)};
                SDL_RenderSetClipRect(renderer_, &cr);
            }
        }
        // Nothing shows through an empty clip (SDL would take it as "no clip").
        if (clip >= 0 && (list.Clips()[clip].width < 1 || list.Clips()[clip].height < 1)) continue;
        SDL_Texture* tex = b.texture ? NativeFor(b.texture) : nullptr;
        if (b.texture && !tex) continue;  // a texture we cannot draw: skip, never draw garbage
        // Without an index list SDL takes each three vertices in a row as one triangle. A null
        // texture draws plain vertex colours.
        if (SDL_RenderGeometry(renderer_, tex, base + b.firstVertex, static_cast<int>(b.vertexCount), nullptr, 0) != 0) {
            Log::Error("Render: SDL_RenderGeometry failed: " + SdlError());
            // Ends the list but not the function, so the outer clip is still restored below.
            break;
        }
    }
    // Needed when the last batch was clipped; otherwise its clip would carry over into the next
    // drawing.
    if (clip >= 0) SDL_RenderSetClipRect(renderer_, hadOuter ? &outer : nullptr);
}

void SdlBackend::EndFrame() {
    if (!renderer_) return;
    if (target_) SetTarget(nullptr);
    if (!window_) {
        // SDL queues its commands; flushing carries them out, so the surface holds the finished
        // frame.
        SDL_RenderFlush(renderer_);
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Black fills the bars that remain when the window's shape differs from the game's.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // The smaller ratio makes the whole picture fit. A 1280x720 game in a 1000x1000 output gives
    // 0.78125, so the picture is 1000x562.5 and starts at y 218.75.
    float s = std::min(static_cast<float>(ow) / width_, static_cast<float>(oh) / height_);
    SDL_FRect dst{(ow - width_ * s) * 0.5f, (oh - height_ * s) * 0.5f, width_ * s, height_ * s};
    SDL_RenderCopyF(renderer_, frame_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

Vector2 SdlBackend::WindowToScreen(int wx, int wy) const {
    if (!window_ || width_ <= 0 || height_ <= 0) return {static_cast<float>(wx), static_cast<float>(height_ - wy)};
    // Window coordinates are in points; the letterbox is computed in the same units.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Undoes EndFrame's scaling and offset, so the two have to change together. For a 1280x720
    // game in a 1000x1000 window, the point (500,375) becomes x 640 and 200 from the top, which is
    // y 520. Points on the bars are not clamped and fall outside the game's range.
    float s = std::min(static_cast<float>(ww) / width_, static_cast<float>(wh) / height_);
    // A window with no size would otherwise lead to a division by zero.
    if (s <= 0) s = 1;
    float ox = (ww - width_ * s) * 0.5f, oy = (wh - height_ * s) * 0.5f;
    float x = (wx - ox) / s, yDown = (wy - oy) / s;
    return {x, height_ - yDown};
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    if (!renderer_) {
        Log::Error("Render: no frame to save to " + path);
        return false;
    }
    SDL_RenderFlush(renderer_);
    int rc = 0;
    // Headless, the surface already is the picture and can be written as it stands.
    if (surface_) {
        rc = IMG_SavePNG(surface_, path.c_str());
    } else {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) {
            Log::Error("Render: cannot allocate the screenshot: " + SdlError());
            return false;
        }
        // Reads the frame rather than the window, so the picture has the game's size and no bars.
        // EndFrame left the window as target, hence the switch.
        SDL_SetRenderTarget(renderer_, frame_);
        rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
        if (rc == 0) rc = IMG_SavePNG(shot, path.c_str());
        SDL_FreeSurface(shot);
    }
    if (rc != 0) {
        Log::Error("Render: cannot write screenshot " + path + ": " + SdlError());
        return false;
    }
    Log::Info("Render: screenshot written to " + path);
    return true;
}

// Here y counts from the top row; positions outside the frame give no value.
std::optional<Color> SdlBackend::ReadPixel(int x, int y) {
    if (!renderer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    SDL_RenderFlush(renderer_);
    uint32_t px = 0;
    if (surface_) {
        // The pitch is in bytes and may include padding, so the row step is pitch / 4 pixels
        // rather than the width.
        px = static_cast<const uint32_t*>(surface_->pixels)[static_cast<size_t>(y) * (surface_->pitch / 4) + x];
    } else {
        SDL_SetRenderTarget(renderer_, frame_);
        SDL_Rect r{x, y, 1, 1};
        if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return std::nullopt;
    }
    // The pixel holds alpha in its top byte, then red, green and blue: 0x80FF4000 gives red 255,
    // green 64, blue 0 and alpha 128.
    return Color::FromBytes((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF, (px >> 24) & 0xFF);
}

}  // namespace engine
