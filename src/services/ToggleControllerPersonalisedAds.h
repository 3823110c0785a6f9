#pragma once
// The personalised-ads switch of the privacy settings window: PersistentData::personalisedAds.
#include "services/ConsentSwitch.h"

namespace Nivra {

class ToggleControllerPersonalisedAds : public ConsentSwitchOf<ToggleControllerPersonalisedAds> {
public:
    // Shows the stored choice at once.
    void CheckPersonalisedAds();

protected:
    bool& Flag() override;
    void InitialState() override;
};

}  // namespace Nivra
