#pragma once
// The single screen controller: which screen shows, the start-screen
// sequence and its buttons, the level-event handlers, the HUD and the
// revive sequence. The screens' objects are built from layouts by
// ScreensBuilder; every reference may be missing (a broken layout shows
// less, nothing fails).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/DateTime.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/TweenRef.h"
#include "ui/IdleUI.h"
#include "ui/popups/PopUpSettings.h"
#include "ui/widgets/CustomButton.h"
#include "ui/ScreenType.h"

namespace engine {
class GameObject;
class Transform;
}
class Sprite;
namespace engine::ui {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Nivra {

class ChestRoom;
class CollectButton;
class GameController;
class DailyMissionPopup;
class DailyRewardPopup;
class UnlockSkinPopUp;
class WorldMap;

class UIController : public IdleUI {
public:
    static UIController* Instance();

    // Subscribes to the level events (once: a second Init replaces the
    // subscriptions) and shows the start screen.
    void Init();
    void ShowScreen(ScreenType screen, bool showIS, bool fromGameplay);
    void OnStartScreenClicked(bool revived);
    // The end screen's button back to the start screen (or the chest room).
    void OnEndScreenButton(ScreenType screen);

    // The localised message: keys for the text and buttons; an empty accept
    // key shows "Yes" as it is, an empty decline key shows no decline button.
    PopUpInfo* ShowLocMessage(const std::string& description, const std::string& acceptButton,
                              const std::string& declineButton, PopupCompleteCallback callback);

    // The back button's chain in front of the base rule.
    void HandleBackButton() override;
    // An element of another screen the chain asks in turn: whether it shows,
    // and what the back button does to it. An unset one never shows.
    struct BackStep {
        std::function<bool()> isOpen;
        std::function<void()> close;
        bool IsOpen() const { return isOpen && isOpen(); }
    };
    // In chain order; the screens that own them fill them in.
    struct BackButtonSteps {
        BackStep tutoVideo;     // closed, then the chain goes on
        BackStep shop;
        BackStep dailyButtons;
        BackStep newWorld;
        BackStep revive;
        BackStep endScreen;
        BackStep endLevelSkin;
        BackStep chestRoom;     // acts and stops whenever it shows
        BackStep newSkin;
        BackStep consent;
    };
    BackButtonSteps BackSteps;
    // Whether the tutorial video may be closed now (a tutorial zone is awaited,
    // or the saved level is 3 or more); set by the tutorial.
    std::function<bool()> TutoVideoClosable;

    engine::Handle<CustomButton> SettingsButton;
    engine::Handle<Nivra::PopUpSettings> PopUpSettings;
    void OpenPopUpSettings();
    // Subscribes OpenPopUpSettings to the settings button (once).
    void BindSettingsButton();

    ScreenType currentScreen() const { return _currentScreen; }
    bool InMenu = false;
    bool IsInitialized() const { return initialized_; }

    // Seconds: a second click on a button that must not fire twice is ignored within this.
    float ButtonSpamDelay = 0.2f;

    // --- screens other parts own (each part fills in its own) ---
    engine::Handle<Nivra::WorldMap> WorldMap;
    engine::Handle<Nivra::DailyMissionPopup> DailyMissionPopup;
    engine::Handle<Nivra::DailyRewardPopup> DailyRewardPopup;
    engine::Handle<Nivra::ChestRoom> ChestRoomRoot;
    engine::Handle<Nivra::UnlockSkinPopUp> UnlockEndLevelSkinPopUp;
    // The interface root: flying coins and keys move in its space.
    engine::Handle<engine::ui::RectTransform> UIRectTransform;
    // The HUD's coin counter: the target of coins flying to the wallet.
    engine::Handle<engine::ui::RectTransform> CurrencyRoot;

    // --- HUD (UIControllerHud.cpp) ---
    void RefreshCurrency(int value);
    void RefreshKeyDisplay();
    // The coin counter rolls from `from` to `to` over `duration` game seconds.
    void RefreshCurrencySmooth(int from, int to, float duration);
    int shownCurrency() const { return shownCurrency_; }
    // A coin flying from one element to another; the caller keeps it in FlyingCoins.
    engine::GameObject* FlyCoin(engine::ui::RectTransform* start, engine::ui::RectTransform* end, float delay,
                                float duration);
    void ClearFlyingCoins();
    std::vector<engine::Handle<engine::GameObject>> FlyingCoins;
    void SetKeyRootPos(float y);
    void FlyKey(float delay, float duration);
    void ShowNoMoreIceText();
    void HideNoMoreIceText();
    void SpawnWowFace();
    // The tutorial zones' drawing hand and its line of text.
    void ShowTutoHand(bool show);
    void ToggleBoostVisual(bool boost, bool instant);

    // --- end screen and revive ---
    // (UIControllerEndScreen.cpp, UIControllerRevive.cpp; built by EndScreenBuilder)
    // Coins and keys of a level are in the save from the landing on; the end
    // screen only shows them. What it credits itself (the video bonus) and
    // every counter it moves (gift bar, video cool-down, high score) is
    // written at once, so leaving mid-animation loses and doubles nothing.
    engine::Handle<Nivra::CollectButton> CollectButton;
    engine::Handle<engine::GameObject> TapToPlay;
    engine::Handle<engine::ui::Text> NoThanksObject;
    engine::Handle<engine::GameObject> NoThanksForRVMultiplyObject;
    engine::Handle<engine::GameObject> HighScoreRoot, ScorePanelRoot, CoinRewardRoot, GiftRoot;
    engine::Handle<engine::ui::Text> HighScoreText, ScorePanelText, CoinRewardText, GiftText, FeedbackText;
    engine::Handle<engine::ui::Image> BG, GiftBG;
    engine::Handle<engine::ui::RawImage> GiftImage;
    // The bar under the gift that fills with GiftImage's "_Fill".
    engine::Handle<engine::ui::Image> GiftFill;
    // The gift picture revealed from the bottom with the same fill (until the booth's preview covers it).
    engine::Handle<engine::ui::Image> GiftFillIcon;
    // Where the end screen's coins take off.
    engine::Handle<engine::ui::RectTransform> StartCoinRT;
    engine::Handle<engine::GameObject> ReviveWidget, ReviveScreen, ReviveButton;
    engine::Handle<engine::ui::Image> ReviveFillCircle;
    engine::Handle<engine::ui::Text> ReviveText, ReviveCounterText;
    // The gift offer's video button (its click feedback).
    engine::Handle<engine::Transform> EndLevelSkinUnlockButton;
    int NbSteps = 5;
    bool ShowHighScoreDisplay = true;
    bool ShowScorePanelDisplay = true;
    std::vector<std::string> WinFeedbackMessages, LoseFeedbackMessages;
    bool NoBump = false;

    void InitEndScreen(bool won, bool showRevive, bool unlockSkin);
    void ShowHighScore();
    void ProgressGift();
    void ShowCollectButton();
    void OnCollectButtonClicked();
    void OnNoThanksButtonClickedForRVMultiply();
    void ShowRVAndMultiplyGain();
    void StartCollectSequence(bool goToGetSkinScreen);
    void ProposeToEquipNewSkin();
    void OnUnlockEndLevelSkinButtonClicked();
    void RefuseToUnlockEndLevelSkin();
    void GoToStartScreenFromEnd();
    void GoToChestScreenFromEnd();
    // While the end screen shows: when another screen took its place, it closes.
    void OnEndScreenLeft();
    // A random line of the won (first) or lost feedback; empty without any.
    std::string GetRandomFeedback(bool first) const;
    // The badge's percent for a score: the last threshold row it exceeds; 0: no badge.
    static float ScorePanelPercent(float score, const GameController& game);

    bool ShouldShowReviveButton() const;
    void OnReviveButtonClicked();
    void OnNoThanksButtonClicked(bool fromRevive);
    // The revive sequence ends by starting the level again, revived.
    void StartReviveSequence();
    void OnReviveScreenClicked();

    bool endScreenClicked() const { return _endScreenClicked; }
    bool upgradableGain() const { return _upgradableGain; }
    bool showChestRoom() const { return _showChestRoom; }
    bool reviveShown() const { return _reviveShown; }
    bool reviveCountdownActive() const { return _reviveTween.IsActive(); }
    bool isBlinking() const { return blinkTween.IsActive(); }

private:
    void ShowScorePanel();
    void ShowCoinReward();
    void GiftStep();
    // Real-time step of the current end screen; killed when it resets or is left.
    void EndScreenAfter(float seconds, std::function<void()> step);
    void KillEndScreenSteps();
    // The end screen is left: its steps stop and the run is over.
    void LeaveEndScreen();
    void ShowBlock(engine::GameObject* block);
    void StopBlink();
    bool _upgradableGain = false;
    bool _showChestRoom = false;
    float _lastBonusGainClickTime = -1e9f;
    float _lastSkinClickTime = -1e9f;
    bool _endScreenClicked = false;
    bool _reviveShown = false;
    // A video request of the end screen is waiting for its answer.
    bool _bonusVideoPending = false;
    bool _reviveVideoPending = false;
    bool _reviveNoThanksShown = false;
    engine::Tween _reviveTween, _reviveCountTween;
    engine::TweenRef blinkTween;
    std::vector<engine::DelayedCallHandle> _endSteps;

public:
    // --- end of end screen and revive ---

    int keyRefreshes() const { return keyRefreshes_; }
    bool boostVisual() const { return boostVisual_; }
    // The interstitial flag of the last ShowScreen.
    bool lastShowIS() const { return lastShowIS_; }
    int interstitialRequests() const { return interstitialRequests_; }

    // --- screens, start screen and HUD (UIController.cpp, UIControllerStartButtons.cpp, UIControllerHud.cpp) ---
    // Scene objects (ScreensBuilder); any may be missing.
    engine::Handle<engine::GameObject> GameScreen, StartScreen, EndScreen, NewWorldScreen, TutoScreen, TapToPlayText;
    engine::Handle<engine::GameObject> ShopButton, ShopButtonWiggleRoot, ShopNotifRoot;
    engine::Handle<engine::GameObject> DailyButtonsRoot, DailyButtonsActivator;
    engine::Handle<engine::GameObject> DailyGlobalNotif, DailyRewardNotif, DailyMissionsNotif;
    engine::Handle<engine::GameObject> CoinRoot, KeyRoot, BoostBarRoot, KeyPrefab, CoinPrefab;
    engine::Handle<engine::GameObject> IceRoot, NotBuiltText;
    engine::Handle<engine::ui::RectTransform> Header;
    engine::Handle<engine::ui::CanvasGroup> MiniMapGroup;  // the level's progress bar, shown with the header
    engine::Handle<engine::ui::Text> CurrencyText, LevelText, NoMoreIceText, IceText, NewWorldNameText;
    engine::Handle<engine::ui::Image> BoostBarFill, BoostBoltPicto, PulseRing, WowFace;
    std::vector<engine::Handle<engine::ui::Image>> KeyImages;
    std::shared_ptr<engine::Sprite> BoostActiveSprite, BoostInactiveSprite;
    std::vector<std::shared_ptr<engine::Sprite>> WowFaces, MitigateFaces;
    engine::Color ActiveKeyColor{1, 1, 1, 1};
    engine::Color UnactiveKeyColor{0.05f, 0.10f, 0.30f, 0.45f};
    engine::Color BoostPictoActiveColor{1.00f, 0.79f, 0.24f, 1};
    engine::Color BoostPictoUnactiveColor{0.72f, 0.77f, 0.86f, 1};
    // Resting anchored positions of the sliding start-screen elements (set by the builder).
    engine::Vector3 DailyButtonActivatorDefaultPos, DailyButtonsRootDefaultPos, ShopButtonDefaultPos;
    // The buttons a player presses to get on (the headless taps and the autopilot press them too).
    engine::Handle<CustomButton> PlayButton, TapToPlayArea, NewWorldContinueButton;

    // Start-screen state (set by the daily pop-ups when they open; cleared when the start screen shows).
    bool DailyMissionPopUpShown = false;
    bool DailyRewardPopUpShown = false;
    bool ShowDailyMissionsForFirstTimeToday = false;
    float DailyMissionShowCoolDown = 30;
    engine::DateTime LastDailyMissionPopupSeen;
    bool DailyButtonOpened = false;
    // Clocks of the start-screen sequence; tests replace them.
    std::function<double()> GameClock;             // scaled seconds since start
    std::function<engine::DateTime()> LocalNow;    // the device's local time

    void ShowUI();
    void HideHeader();
    void HideUI();
    void OnShopButtonClicked();
    void OnDailyButtonClicked();
    void OnDailyButtonQuitClicked();
    void OnDailyMissionsButtonClicked();
    void OnDailyRewardButtonClicked();
    void OnNewWorldUnlockClicked();
    void PopStartButtons(float duration);
    void CollapseStartButtons(float duration);
    void WiggleShopButton(float duration);
    // The key flight with the slot it heads for; `credit`: the key is gained on landing.
    void FlyKeyToSlot(int slot, float duration, bool credit);
    // Slot a flying key heads for with `keys` held (the slot the new key fills).
    static int KeySlotFor(int keys);
    // The button a player would press now to get on (start, continue, a pop-up's answer, the end screen's
    // collect, its refusals or tap to continue); none in a level.
    CustomButton* NextButtonToPress() const;
    // Its centre on screen; false when there is none.
    bool NextPressPoint(engine::Vector2& at) const;
    // The end screen's part of it: a refusal, collect or tap to continue; none while nothing is offered.
    CustomButton* EndScreenButtonToPress() const;
    // Keys flying to the display now.
    int keysInFlight() const { return keysInFlight_; }
    bool IsNoMoreIceTextShown() const;
    bool IsWiggling() const { return static_cast<bool>(wiggleCall_); }
    // Debug commands (registered when created).
    void ResetMissions();
    void CompleteMission(int index);
    void CompleteAllMissions();
    void ResetDailyRewards();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void InitStartScreen(bool showIS, bool fromGameplay);
    void ShowStartScreenItself();
    void RefreshNotBuilt();
    void RefreshIce();
    void UpdateTutoHand();
    void Instance_OnLevelStarted(std::optional<float> value);
    void Instance_OnLevelFailed(std::optional<float> value);
    void Instance_OnLevelEnded(std::optional<float> value);
    void Instance_OnCrossTheLine(std::optional<float> value);
    void RegisterCommands();
    void WireBackSteps();

    void ShowSettingsButton(bool show);

    const void* subscribedTo_ = nullptr;
    engine::SubscriptionId settingsClick_ = 0;
    ScreenType _currentScreen = ScreenType::GameScreen;
    bool initialized_ = false;
    bool lastShowIS_ = false;
    bool waitingForPopups_ = false;
    bool boostVisual_ = false;
    int keyRefreshes_ = 0;
    int shownCurrency_ = 0;
    int interstitialRequests_ = 0;
    int keysInFlight_ = 0;
    int shownIce_ = -1;
    double _noMoreIceTextOpenTime = -1e9;
    double lastNoMoreIceSound_ = -1e9;
    engine::DelayedCallHandle hideNoMoreIceCall_;
    engine::DelayedCallHandle keyHideCall_;
    // One wiggle repetition at a time: a new start replaces the scheduled one.
    engine::DelayedCallHandle wiggleCall_;
    engine::Tween currencyTween_;
    std::vector<std::string> commands_;
};

}  // namespace Nivra
