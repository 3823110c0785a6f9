#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/DebugConsole.h"
#include "engine/app/Input.h"
#include "engine/render/GlBackend.h"

namespace engine {

std::optional<KeyCode> WindowEvents::MapKey(int k) {
    // Printable keys and the ASCII controls share their codes with ours.
    if ((k >= 'a' && k <= 'z') || (k >= '0' && k <= '9')) return static_cast<KeyCode>(k);
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        default: break;
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    return std::nullopt;
}

namespace {
bool g_pointerDown = false;
}

void WindowEvents::Handle(const SDL_Event& e) {
    GlBackend& b = GlBackend::Main();
    ConsoleOverlay& console = DebugConsole::Main().overlay();
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                g_pointerDown = e.type == SDL_MOUSEBUTTONDOWN;
                Input::FeedPointer(g_pointerDown, b.WindowToScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            Input::FeedPointer(g_pointerDown, b.WindowToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::FeedScroll(Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto key = MapKey(e.key.keysym.sym);
            if (!key) break;
            bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.repeat) {
                // Held Backspace keeps deleting while typing; other repeats mean nothing.
                if (console.isOpen() && *key == KeyCode::Backspace) console.HandleKey(*key);
                break;
            }
            if (down && console.HandleKey(*key)) break;  // the console's, not the game's
            Input::FeedKey(*key, down);
            break;
        }
        case SDL_TEXTINPUT:
            console.HandleText(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::NotifyPause(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) Application::NotifyPause(false);
            break;
        default:
            break;
    }
}

void WindowEvents::Pump() {
    if (!GlBackend::Main().isWindowed()) return;
    static bool textStarted = false;
    if (!textStarted) {
        SDL_StartTextInput();
        textStarted = true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if (Application::neverSleep()) SDL_DisableScreenSaver();
}

}  // namespace engine
