#pragma once
// The age-confirmation switch: it stands for PersistentData::consentOn and
// unlocks the Play button of the first consent window while on.
#include "services/ConsentSwitch.h"

namespace engine::ui {
class Button;
}

namespace Nivra {

class ToggleController : public ConsentSwitchOf<ToggleController> {
public:
    engine::ui::Button* playButton = nullptr;

protected:
    bool& Flag() override;
    void OnTarget(bool on) override;
};

}  // namespace Nivra
