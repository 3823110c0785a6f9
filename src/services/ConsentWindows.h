#pragma once
// Builds the consent objects of the loading scene: a kept root holding the
// consent state (PersistentData), its own canvas above the game's, the windows
// of "ui/layouts/ConsentWindows.json" with their switches, and the
// GDPRManager with every button bound to its handler.
namespace Nivra {

class GDPRManager;

class ConsentWindows {
public:
    static constexpr const char* kLayout = "ui/layouts/ConsentWindows.json";
    static constexpr const char* kObjectName = "GDPR";
    // Drawn above the game's canvas, so a window reopened from the game covers it.
    static constexpr int kSortingOrder = 100;

    // Builds and wakes the consent objects; the manager starts at once.
    static GDPRManager* Build(int gameSceneIndex);
};

}  // namespace Nivra
