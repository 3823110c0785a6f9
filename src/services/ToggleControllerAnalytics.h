#pragma once
// The analytics switch of the privacy settings window: PersistentData::analyticsOn.
#include "services/ConsentSwitch.h"

namespace Nivra {

class ToggleControllerAnalytics : public ConsentSwitchOf<ToggleControllerAnalytics> {
public:
    // Shows the stored choice at once.
    void CheckAnalyticsChoice();

protected:
    bool& Flag() override;
    void InitialState() override;
};

}  // namespace Nivra
