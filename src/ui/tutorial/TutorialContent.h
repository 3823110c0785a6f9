#pragma once
// Builds the tutorial's scene objects: the manager with its zones (read from
// content/level/TutoZones.json), the clip pop-up (content/ui/layouts/
// TutoPopUp.json), the HUD's drawing hand, the capture hand and the minimap.
#include <string>

namespace engine {
class Transform;
}

namespace Nivra {

class TutorialManager;

class TutorialContent {
public:
    static constexpr const char* kZonesFile = "level/TutoZones.json";
    static constexpr const char* kPopUpLayout = "ui/layouts/TutoPopUp.json";

    // `canvas` is the screen canvas's object; returns the manager (never null).
    static TutorialManager* Build(engine::Transform* canvas);
    // Adds the zones of a zones document under the manager; a bad zone is
    // logged and skipped. Returns how many were made.
    static int BuildZones(TutorialManager& manager, const std::string& text);
};

}  // namespace Nivra
