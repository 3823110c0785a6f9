#pragma once
// One row of the missions pop-up: the mission's text, its progress bar, its
// coins, and a claim button once it is done or a skip (a rewarded video)
// while it is not.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "frame/DailyMissionProgression.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Nivra {

class AdButton;
class CustomButton;
class DailyMissionPopup;

class MissionTile : public engine::Component {
public:
    int MissionId = 0;
    engine::Handle<CustomButton> ClaimButton;
    engine::Handle<AdButton> SkipButton;
    engine::Handle<engine::GameObject> ProgressionBarRoot;
    engine::Handle<engine::ui::Image> ProgressionImage;
    engine::Handle<engine::ui::Text> ProgressionText;
    engine::Handle<engine::ui::Text> MissionText;
    engine::Handle<engine::ui::Text> CoinAmountText;
    engine::Handle<engine::ui::RectTransform> CoinRoot;
    engine::Handle<engine::GameObject> ClaimedBG;
    engine::Handle<engine::GameObject> CheckPicto;
    // The pop-up the row belongs to (its gift state and coin flight).
    engine::Handle<DailyMissionPopup> Popup;

    void Refresh();
    // Complete and not claimed.
    bool IsReadyToClaim() const;
    // A claim (the claim button) or a skip (after the skip button's video).
    void OnClaimButtonClicked(bool skiped);
    const std::optional<DailyMissionProgression>& currentMission() const { return _currentMission; }
    // The claim button claims, the skip button's video skips (once).
    void BindButtons();

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    void ShowCheck(bool refreshGiftAfter);
    std::optional<DailyMissionProgression> _currentMission;
    bool bound_ = false;
};

}  // namespace Nivra
