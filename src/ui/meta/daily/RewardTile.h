#pragma once
// One day of the daily-reward pop-up: its coins or skin, its state (claimed,
// claimable today, later), a pulse and turning rays while it waits.
#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "frame/DailyReward.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Nivra {

class DailyRewardPopup;

class RewardTile : public engine::Component {
public:
    int Id = 0;
    engine::Handle<engine::GameObject> Root;
    engine::Handle<engine::ui::Image> BG;
    engine::Handle<engine::ui::Image> RewardBG;
    engine::Handle<engine::ui::Image> RewardOutline;
    engine::Handle<engine::ui::Text> DayText;
    engine::Handle<engine::GameObject> CoinReward;
    engine::Handle<engine::ui::Text> CoinRewardText;
    engine::Handle<engine::ui::RectTransform> CoinImageRoot;
    engine::Handle<engine::GameObject> SkinReward;
    engine::Handle<engine::GameObject> Check;
    engine::Handle<engine::GameObject> Sun;
    engine::Color ClaimedColor = engine::Color::white();
    engine::Color ClaimableColor = engine::Color::white();
    engine::Color UnClaimedColor = engine::Color::white();
    // Degrees per second of the rays, in game time.
    float RotSpeed = 5;
    engine::Handle<DailyRewardPopup> Popup;

    std::optional<DailyReward> CurrentDailyReward;
    int CoinAmount = 0;
    bool Claimable = false;

    void Refresh();
    void OnButtonClicked();
    void ClaimReward();
    bool IsPulsing() const { return _bumping; }

protected:
    void Update() override;

private:
    void StartPulse();
    void StopPulse();
    bool _bumping = false;
};

}  // namespace Nivra
