#pragma once
// The daily-missions pop-up: the three missions of the day, the time left
// until new ones, and the gift skin for finishing all three (behind a
// rewarded video).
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

class AdButton;
class CustomButton;
class MissionTile;
class RarityBox;

class DailyMissionPopup : public engine::Component {
public:
    engine::Handle<engine::GameObject> Root;
    engine::Handle<MissionTile> Mission1;
    engine::Handle<MissionTile> Mission2;
    engine::Handle<MissionTile> Mission3;
    // The gift panel: the skin's picture, its frame, its rarity, or coins.
    engine::Handle<engine::ui::Image> GiftBGPicto;
    engine::Handle<engine::ui::Image> GiftOutline;
    engine::Handle<Nivra::RarityBox> RarityBox;
    engine::Handle<engine::GameObject> CoinLayout;
    engine::Handle<engine::GameObject> ProgressionBarRoot;
    engine::Handle<engine::ui::Image> ProgresionImage;
    engine::Handle<engine::ui::Text> ProgressionText;
    engine::Handle<engine::GameObject> ExplanationText;
    engine::Handle<engine::GameObject> ClaimGiftButton;
    engine::Handle<AdButton> ClaimPrizeButton;
    engine::Handle<engine::GameObject> ClaimedBG;
    engine::Handle<engine::ui::Text> NextMissionTimer;
    engine::Handle<engine::GameObject> TitleText;
    engine::Handle<CustomButton> CrossButton;
    // The coins of a gift the shop no longer knows (shown only then).
    engine::Handle<engine::ui::Text> CoinLayoutText;
    engine::Handle<engine::ui::RectTransform> GiftCoinRoot;

    // True while claimed coins fly: the pop-up cannot be closed.
    bool EarningCoins = false;

    void Show();
    void Hide();
    // True when the gift can be claimed.
    bool RefreshProgression(bool dontRefreshSkin);
    // True when the gift or any mission can be claimed.
    bool IsRewardToClaim();
    // The pop-up's root shows.
    bool IsShown() const;
    bool IsTimerRunning() const { return _updateTimer; }

    // The gift's rewarded button, after its video.
    void OnClaimPrizeClicked();
    // A claim's coins fly from `from` to the HUD (they are already credited).
    void FlyCoins(engine::ui::RectTransform* from);
    // The cross and the gift button answer; commands registered.
    void Bind();
    std::array<MissionTile*, 3> Tiles() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateTimer();
    bool _updateTimer = false;
    bool bound_ = false;
    bool showWhenReady_ = false;
    engine::DelayedCallHandle coinsLanding_;
};

}  // namespace Nivra
