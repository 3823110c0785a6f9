#pragma once
// Hands an address to the desktop's opener program (xdg-open). Private to
// Application: it does no checking of its own.
#include <string>

namespace engine {

class UrlLauncher {
public:
    // Starts the opener without a shell and without waiting for it; the
    // address is one argument, never parsed. Returns false (logged) when the
    // opener could not be started.
    static bool Launch(const std::string& url);
};

}  // namespace engine
