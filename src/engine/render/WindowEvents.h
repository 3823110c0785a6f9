#pragma once
// The window's event pump: SDL events to the engine. Pointer (left mouse button
// or a touch, which SDL reports as the mouse) and keys go to Input; keys and
// typed text go to the debug console first, and a key it takes is kept from the
// game; closing the window asks Application::Quit; minimising pauses the
// application (Application::NotifyPause) and restoring resumes it.
#include <optional>

#include "engine/app/KeyCode.h"

union SDL_Event;

namespace engine {

class WindowEvents {
public:
    // Drains every waiting event. Does nothing when no window is open.
    static void Pump();
    // One event, as Pump handles it (tests feed events through here).
    static void Handle(const SDL_Event& event);
    // Our key for an SDL key symbol; none for keys the game does not know.
    static std::optional<KeyCode> MapKey(int sdlKeycode);
};

}  // namespace engine
