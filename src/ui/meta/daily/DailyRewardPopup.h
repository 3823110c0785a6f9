#pragma once
// The daily-rewards pop-up: the three days of the login cycle.
#include "engine/scene/Component.h"

namespace Nivra {

class DailyRewardPopup : public engine::Component {
public:
    void Show();
    void Hide();
    void RefreshRewards(bool refreshButton);
    // True when any day can be claimed now (refreshing the tiles first when asked).
    bool IsRewardToClaim(bool refreshRewards);
    bool IsShown() const { return shown_; }

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    bool shown_ = false;
};

}  // namespace Nivra
