/*
 * Gets an OpenGL 3.3 core context in one of two ways and makes it current. The off-screen one
 * lives in a process-wide record that is filled on the first request and then reused, whether it
 * succeeded or failed. The window one belongs to the GlContext object, which owns both the SDL
 * window and its context and releases them together. Failures come back as false plus a reason
 * string, so the caller can fall back or report.
 */
#include "engine/render/GlContext.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>

namespace engine {

namespace {

// Matches whole names in a space-separated list: looking for "EGL_a" in "EGL_ab EGL_a" skips the
// first hit, because a 'b' follows it, and accepts the second. A null list, which EGL returns when
// the query is not supported, counts as having no extensions.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

struct Headless {
    bool tried = false;
    bool ok = false;
    std::string error;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

Headless& State() {
    static Headless h;
    return h;
}

bool MakeHeadless(Headless& h) {
    // The loader aborts the process when it cannot find libEGL; ask first.
    if (!dlopen("libEGL.so.1", RTLD_NOW | RTLD_GLOBAL)) {
        h.error = "libEGL.so.1 not found";
        return false;
    }
    // Client extensions are queried without a display, since they decide whether the surfaceless
    // display can be asked for at all.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(client, "EGL_MESA_platform_surfaceless") || !HasExtension(client, "EGL_EXT_platform_base")) {
        h.error = "EGL has no surfaceless platform";
        return false;
    }
    h.display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (h.display == EGL_NO_DISPLAY || !eglInitialize(h.display, &major, &minor)) {
        h.error = "eglInitialize failed";
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        h.error = "EGL cannot bind OpenGL";
        return false;
    }
    const char* ext = eglQueryString(h.display, EGL_EXTENSIONS);
    // With EGL_KHR_no_config_context the context is created with no config, which is enough
    // because it is never bound to a surface. Otherwise the first config that supports desktop
    // OpenGL is taken.
    EGLConfig config = EGL_NO_CONFIG_KHR;
    if (!HasExtension(ext, "EGL_KHR_no_config_context")) {
        const EGLint want[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLint found = 0;
        if (!eglChooseConfig(h.display, want, &config, 1, &found) || found < 1) {
            h.error = "no EGL config for OpenGL";
            return false;
        }
    }
    const EGLint attrs[] = {EGL_CONTEXT_MAJOR_VERSION,
                            3,
                            EGL_CONTEXT_MINOR_VERSION,
                            3,
                            EGL_CONTEXT_OPENGL_PROFILE_MASK,
                            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                            EGL_NONE};
    h.context = eglCreateContext(h.display, config, EGL_NO_CONTEXT, attrs);
    if (h.context == EGL_NO_CONTEXT) {
        h.error = "no OpenGL 3.3 core context";
        return false;
    }
    return true;
}

}  // namespace

bool GlContext::MakeHeadlessCurrent(std::string& error) {
    Headless& h = State();
    if (!h.tried) {
        // Set before the attempt, so a failure is remembered too: later calls return the stored
        // reason without trying again.
        h.tried = true;
        h.ok = MakeHeadless(h);
    }
    // Runs on every call, since another context may have become current in between. If it fails,
    // ok stays false for the rest of the process.
    if (h.ok && !eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, h.context)) {
        h.ok = false;
        h.error = "eglMakeCurrent failed";
    }
    error = h.error;
    return h.ok;
}

bool GlContext::OpenWindow(const std::string& title, int w, int h, std::string& error) {
    // An object holds one window at most, so reopening drops the earlier one and its context.
    CloseWindow();
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the game draws into its own framebuffer
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("SDL_CreateWindow failed: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The message is built before CloseWindow, whose own SDL calls could replace the error
        // text.
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        CloseWindow();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // Adaptive vsync when offered, else plain vsync.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return true;
}

void GlContext::CloseWindow() {
    // The context goes before the window it was made for. Clearing both pointers makes a repeated
    // call do nothing and lets OpenWindow use this after a half-finished start.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void GlContext::DrawableSize(int& w, int& h) const {
    // Without a window the size is reported as 0 by 0.
    w = h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
}

void GlContext::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

std::string GlContext::Describe() {
    auto str = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        // glGetString gives null when it fails, and a std::string cannot be built from null.
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return str(GL_RENDERER) + ", OpenGL " + str(GL_VERSION);
}

}  // namespace engine
