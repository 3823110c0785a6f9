#pragma once
// Marks a special cell or obstacle template with the clip shown to the player
// on the first level where that obstacle can appear (the level generator
// hands it to the game controller as NewGpeTuto).
#include <string>

#include "engine/scene/Component.h"

namespace Nivra {

class GpeTutorial : public engine::Component {
public:
    GpeTutorial() = default;
    GpeTutorial(const GpeTutorial&) = default;

    // Name of the clip in the content folder.
    std::string TutoVideo;
    std::string TutoName;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
