#pragma once
// The daily-missions pop-up: three missions of the day and their gift.
#include "engine/scene/Component.h"

namespace Nivra {

class DailyMissionPopup : public engine::Component {
public:
    void Show();
    void Hide();
    // True when the gift can be claimed.
    bool RefreshProgression(bool dontRefreshSkin);
    // True when the gift or any mission can be claimed.
    bool IsRewardToClaim();
    // The pop-up's root shows.
    bool IsShown() const { return shown_; }

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    bool shown_ = false;
};

}  // namespace Nivra
