#pragma once
// The daily-reward pop-up: the three days of the login cycle, the time left
// until the next one, and the claim button.
#include <array>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/DelayedCalls.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Nivra {

class CustomButton;
class RarityBox;
class RewardTile;

class DailyRewardPopup : public engine::Component {
public:
    engine::Handle<engine::GameObject> Root;
    engine::Handle<RewardTile> FirstReward;
    engine::Handle<RewardTile> SecondReward;
    engine::Handle<RewardTile> ThirdReward;
    engine::Handle<engine::ui::Text> NextRewardTimer;
    engine::Handle<engine::ui::Text> NextRewardButtonTimer;
    engine::Handle<engine::GameObject> TitleText;
    engine::Handle<engine::GameObject> NextRewardButton;
    engine::Handle<CustomButton> ClaimRewardButtonRoot;
    engine::Handle<engine::ui::Image> ClaimRewardButtonBG;
    engine::Color DefaultButtonColor = engine::Color::gray();
    engine::Color ActiveButtonColor = engine::Color::white();
    engine::Handle<CustomButton> CrossButton;
    engine::Handle<Nivra::RarityBox> RarityBox;

    // True while claimed coins fly: the pop-up cannot be closed.
    bool EarningCoins = false;

    void Show();
    void Hide();
    // Does nothing until the game has started.
    void RefreshRewards(bool refreshButton);
    // True when any day can be claimed now (refreshing the tiles first when asked).
    bool IsRewardToClaim(bool refreshRewards);
    void RefreshButton();
    void OnClaimRewardButtonClicked();
    bool IsShown() const;
    bool IsTimerRunning() const { return _updateTimer; }

    void ShowCrossButton();
    // A claim's coins fly from `from` to the HUD (they are already credited).
    void FlyCoins(engine::ui::RectTransform* from);
    // The cross and the claim button answer; commands registered.
    void Bind();
    std::array<RewardTile*, 3> Tiles() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateTimer();
    RewardTile* FirstClaimable() const;
    bool _updateTimer = false;
    bool bound_ = false;
    bool showWhenReady_ = false;
    bool counting_ = false;
    engine::DelayedCallHandle coinsLanding_;
    engine::DelayedCallHandle hourRefresh_;
};

}  // namespace Nivra
