#pragma once
// The scene's single game controller: the game's concrete game manager and
// the hub every subsystem reaches through GameController::Instance(). It
// holds the level state, the player, the equipped skins, the tuning values
// of gameplay and meta features, and the four level events.
//
// One level: GenerateNextLevel (seeded with level × 13456 + 456) → start
// screen → StartLevel → main loop (Update) → cross-the-line 4 units before
// the end line, finish past it → LevelComplete (save written) or
// LevelFailed (the next generation replays the same grid, nothing written)
// → Revive or OnEndScreenClicked → next generation.
//
// The ramp drawing is a RampDrawing the controller owns; its members keep
// the controller's names and are reached through Drawing(). Collaborators
// (level builder, camera rig, screen controller, shop, services) are found
// through their Instance() and may be missing: each call is skipped then.
//
// Implementation files by concern: GameController.cpp (creation,
// initialisation, skins, keys), GameControllerLevelFlow.cpp,
// GameControllerMainLoop.cpp, GameControllerInterstitials.cpp,
// GameControllerConsole.cpp.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/DateTime.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Tween.h"
#include "engine/time/TimeSpan.h"
#include "frame/DailyMissions.h"
#include "frame/GameManager.h"
#include "frame/LevelEvent.h"
#include "frame/NivraSave.h"
#include "gameplay/HapticTypes.h"
#include "gameplay/LevelGrid.h"
#include "gameplay/PlayerController.h"
#include "gameplay/RampDrawing.h"
#include "gameplay/RampSkin.h"
#include "services/SupportedLanguage.h"
#include "ui/ScreenType.h"
#include "ui/meta/ShopItems.h"

namespace Nivra {

class TutoZone;
class MiniMap;
class EndingPanel;

class GameController : public GameManager<NivraSave> {
public:
    using AfterVideoCallback = std::function<void(bool success)>;

    // Cross-the-line fires this far before the end line.
    static constexpr float kCrossTheLineDistance = 4;
    // Seed of a level: level × kSeedFactor + kSeedOffset.
    static constexpr int kSeedFactor = 13456;
    static constexpr int kSeedOffset = 456;
    // Level indexes above this are reported as "400+".
    static constexpr int kLevelReportCap = 400;
    // The drawing sound's fades (real time).
    static constexpr float kDrawSoundVolume = 0.6f;
    static constexpr float kDrawSoundFadeIn = 1.5f;
    static constexpr float kDrawSoundFadeOut = 0.5f;

    GameController();
    ~GameController() override;
    static constexpr bool kNoCopyClone = true;

    static GameController* Instance();
    static NivraSave* GameSave() { return GameManager<NivraSave>::GameSave(); }

    // Vertical field of view for a screen: 25° up to 16:9, more for taller screens.
    static float FieldOfViewFor(float screenWidth, float screenHeight);
    // The seed of a level index (wraps like the 32-bit arithmetic it is).
    static int SeedForLevel(int level);

    // --- level flow state ---
    bool IsLevelPlaying = false;
    bool EndReached = false;
    // False when the last generated level has no cells (its content was
    // refused): it is not started and can never count as completed.
    bool LevelBuilt() const { return _levelBuilt; }
    bool IsInitialized = false;
    engine::Handle<engine::GameObject> playerBase;  // inactive template; none: a default character
    engine::Handle<PlayerController> playerReference;
    engine::Handle<engine::Transform> CleanRoot;
    engine::Handle<engine::Camera> cam;
    std::vector<engine::Handle<engine::GameObject>> Collectibles;
    LevelGrid _curChunks;
    bool _levelBuilt = true;
    std::vector<engine::Handle<engine::GameObject>> Columns;
    int NBChunks = 30;
    bool GenerationByColumn = true;
    bool ValueTesting = true;
    float DifficultyRatio = 0;
    int MaxDifficultyLevel = 0;
    int MaxFloorNB = 2;
    int MinFloorNB = 2;
    int MaxChunkNB = 30;
    int MinChunkNB = 30;
    int PlayerStartingFloor = 1;
    int PlateformStartCapacity = 0;
    bool UseStartCamera = false;
    int MiniWorldSize = -1;
    // Design time: the level builder offers special cells and obstacles (nothing in the game sets it).
    bool HardcoreMode = false;
    // x of the right edge of the level's last column, written by the level builder.
    float XBuildLimit = 0;
    int OverrideENV = -1;  // environment set for the next generation; -1: none
    bool NewGpeTuto = false;  // the generation met an obstacle with a tutorial clip
    // The tutorial zone whose ramp is awaited (none otherwise) and the zone entered last.
    engine::Handle<TutoZone> CurrentTutoZone;
    engine::Handle<TutoZone> PreviousTutoZone;
    engine::Handle<Nivra::MiniMap> MiniMap;  // the HUD's progress bar
    float ReviveInvincibleTime = 5;
    int LevelStartKeyMinCooldown = 2;
    int LevelStartKeyMaxCooldown = 6;
    int _keyRemainingCooldown = 0;
    bool GotKeyThisLevel = false;
    int _currentLevelAttempts = 1;
    float LastScore = 0;
    bool _shouldTryToShowPopup = false;
    bool _playerCrossTheLine = false;
    engine::Handle<engine::AudioSource> AmbienceSound;
    engine::Handle<engine::AudioSource> _endMusic;
    Nivra::ShopItems ShopItems;
    std::shared_ptr<Nivra::RampSkinObject> RampSkinObject;
    std::shared_ptr<const RampSkin> Skin = std::make_shared<RampSkin>();
    std::string StartCharacterSkinName;
    std::string StartRampName;
    std::vector<std::shared_ptr<SkinObject>> HiddenSkins;
    std::vector<int32_t> CharacterSkinCosts{5000};
    std::vector<int32_t> RampSkinCosts{7000};
    // --- gift order lists of the end screen and the chest room (the catalogue file sets them) ---
    std::string ProgressSkinUnlockOrder;
    std::string ChestRoomSkinUnlockOrder;
    float _endingElevationDivider = 300;
    bool _lastTutoPassed = false;
    bool _inBoost = false;
    float BoostRatio = 0;

    // --- Boost (design-time rates from the scene's tuning) ---
    bool UseBoost = false;
    float BoostIncreaseSpeedMin = 0.1f;
    float BoostIncreaseSpeedMax = 0.2f;
    int BoostIncreaseSpeedLevelMax = 30;
    float BoostDecreaseSpeed = 0.1f;
    float BoostStopDelay = 1;
    float _lastIncreaseTime = 0;
    engine::Tween _boostRatioTween;
    engine::DelayedCallHandle _boostDelayCallTween;
    bool EnableBoostMusic = false;
    // The character's sounds (the scene sets them; none: silent).
    engine::Handle<engine::AudioSource> SlideSound;
    engine::Handle<engine::AudioSource> WalkSound;
    // Inactive template of a key; none: keys are not spawned.
    engine::Handle<engine::GameObject> KeyPrefab;

    // --- Notifs and Rating Conditions ---
    int ISFirstLevel = 2;
    int MinLevelToAskNotifsAndRating = 5;
    bool UseShortTermNotifications = true;
    // Replaced by localised texts at initialisation (OverrideLocMessages).
    std::vector<std::string> _notifications{
        "Sorvelo|It is getting cold here \u2744\uFE0F\U0001F976",
        "Sorvelo|Come enjoy an icy free ride! \U0001F9CA\U0001F3C2",
        "Sorvelo|\U0001F447 Time to draw and slide \U0001F3C2",
        "Sorvelo|\u2744 Let it snow! \u2603",
        "Sorvelo|\u2744 Do you want to build a snowman? \u2603",
    };
    std::string _notifDaily = "Sorvelo|\U0001F381 Your daily reward is here!";
    std::string _notifNewMissions = "Sorvelo|\u2705 New missions are available! \U0001F3AF";
    // --- tuning of other features, constructor defaults ---
    float PlayerScale = 1;
    int MinCapacityToTriggerInteractiveEnd = 50;
    float BoostFinalRampBonus = 15;
    float LoopingRadiusBase = 4;
    float LoopingBoostRadiusMutliplier = 2.5f;
    float LoopingDuration = 4;
    float SecondPerRamp = 0.04f;
    float _finishRampPosMultiplicator = 1;
    float _finishRampOffsetMult = 0;
    float FinishRampOffset = 1;
    float MinFinalRampLength = 10;
    float JumpForceHeightMultiplier = 0.3f;
    float JumpInBoostMultiplier = 0.1f;
    float JumpForceAdderRatio = 0.5f;
    bool _validateEndScore = false;
    bool _showEndWidget = false;
    bool _failedQTE = false;
    bool EndStopped = false;
    int EasyWidgetBeforeThisLevel = 2;
    // --- the finish run (GameControllerFinish.cpp) ---
    bool UseIntercativeEnding = true;
    float _endRunSlowMotion = 0.85f;  // share of the run after which the game slows
    engine::Vector3 _drawPosFinish;
    engine::Vector3 startAnimPos;
    engine::Tween _rampMultTween, EndRunAnimTween;
    bool _isDrawingLooping = false;
    engine::Vector3 _loopingCenter;
    float _loopingAngle = 0;
    float lastPlayerY = 0;
    engine::Handle<engine::GameObject> BlurryDonutPrefab;
    // The record of the current run, shared by its tweens.
    struct FinishRun {
        float halfLength = 0;
        float finishAnimDuration = 0;
        engine::Vector3 finalPos, startPlayerPos;
        bool inSlowMotion = false;
        bool lastRampCreated = false;
        engine::Handle<engine::AudioSource> endRampSnd;
    };
    FinishRun _finishRun;
    engine::Vector3 jumpPos;
    float AdGainMultiplierValue = 5;
    // Coins the end screen's video bonus adds to the level's reward.
    int EndAdScoreAdder = 500;
    float BoostTime = 5;
    float DailyMissionsIntervalHours = 24;
    int EasyMissionReward = 100;
    int MediumMissionReward = 100;
    int HardMissionReward = 100;
    float DailyRewardsIntervalHours = 24;
    int FreeButtonValue = 1000;
    float Top1ScorePanelPercent = 1;
    float Top2ScorePanelPercent = 5;
    float Top3ScorePanelPercent = 25;
    float Top4ScorePanelPercent = 50;
    float ScoreForTop1ScorePanel = 300;
    float ScoreForTop2ScorePanel = 250;
    float ScoreForTop3ScorePanel = 200;
    float ScoreForTop4ScorePanel = 100;
    float WaveDuration = 5;
    float CollectibleValue = 5;
    float MegaCollectibleMultiplier = 1.5f;
    int KeyMinCoolDown = 3;
    int KeyMaxCoolDown = 6;

    // --- daily missions and daily rewards (GameControllerDaily.cpp), local time ---
    DailyMissions DailyMissionsDefinition;
    DailyRewardAmounts DailyRewardsDefinition;
    std::string DailyMissionsSkinUnlockOrder;
    std::string DailyLoginSkinUnlockOrder;
    // The current three missions, drawn anew first when the interval passed. Does not save.
    std::vector<DailyMissionProgression> GetDailyMissions();
    // Adds to every current mission of the goal, claimed ones too. Does not save.
    void IncrementDailyMissions(DailyMissionGoal goal, int incrementAmount);
    // Marks the mission claimed and credits its coins, saved at once (the
    // panel's coin flight only shows it). A skip claims an unfinished one.
    bool ClaimDailyMission(int index, bool skipped);
    bool IsDailyMissionsGiftClaimable();
    bool ClaimDailyMissionsGift();
    engine::TimeSpan DailyMissionsTimeLeft();
    // The login cycle, renewed (and saved) first when due.
    std::vector<DailyReward> GetDailyRewards();
    int FirstClaimableDailyReward();
    // Claims the first claimable day; its credit and claim are saved at once.
    // Returns the day claimed (0..2) or -1.
    int ClaimDailyReward();
    engine::TimeSpan DailyRewardTimeLeft();

    // --- main loop ---
    bool ReduceTimeWhenDrawing = false;
    float DrawTimeScale = 0.8f;
    float DrawTimeScaleInBoost = 0.9f;
    float TutoTimeScale = 0.1f;
    float CurrentTimeScale = 1;
    engine::Handle<engine::AudioSource> DrawSound;
    bool _prevIsDrawing = false;
    engine::DateTime _startCurrentChunk = engine::DateTime::MinValue();
    bool IsTutoVideoShowing = false;  // the tutorial video pop-up is open
    // Time factor while a new obstacle's clip shows.
    static constexpr float kTutoClipTimeScale = 0.01f;

    // --- level events ---
    LevelEvent OnLevelStarted;
    LevelEvent OnLevelEnded;
    LevelEvent OnLevelFailed;
    LevelEvent OnCrossTheLine;

    // --- the drawing (owned) ---
    RampDrawing& Drawing() { return *_drawing; }
    const RampDrawing& Drawing() const { return *_drawing; }
    Ramp* CurrentRamp() const { return _drawing->CurrentRamp.Get(); }
    void ClearRamps() { _drawing->ClearRamps(); }

    // --- level flow ---
    bool IsTutoLevel() const;
    void GenerateNextLevel(int level);
    void SetDifficultyForLevel(int level);
    void StartLevel(bool revived);
    void LevelComplete(float score);
    void LevelFailed();
    void Revive();
    void RespawnPlayer(engine::Vector3 position, bool revive, bool inMenu);
    engine::Vector3 ComputeRespawnSafeSpot();
    // None when the player passed no cell.
    engine::Handle<Chunk> GetClosestSafeChunk();
    void StartInvincibilityCounter(float time);
    void OnEndScreenClicked(ScreenType screen);
    void GainKey(int count);
    void ClearPlayer();
    void GeneratePlayer(engine::Vector3 position);
    void SetCollectiblesActive(bool active);
    void EnableColumns(bool enable);
    void UpdateColumns(int column);
    // --- boost, cells, keys and the shop display ---
    void UpdateBoost();
    void TriggerBoost();
    float GetBoostIncreaseSpeed() const;
    void UpdateCharacters();
    bool IsCharacterEnteringNewChunk(const CharacterController* character) const;
    int GetCharacterFloorIndex(const CharacterController* character) const;
    void ManageKeySpawn(int floor, int column);
    bool TryToSpawnKey(int floor, int column);
    // A caught key flies to the HUD and is credited (GainKey) when it lands.
    void FlyKey(int index, float seconds);
    void OnShopOpened();
    void OnShopClosed();
    float EndingElevationRatio() const;
    float EndingDuration() const;
    float EndingJumpForce() const;

    // --- skins and prices ---
    void SetCharacterSkin(const std::string& name, bool respaw);
    void SetCharacterSkin(int index, bool respaw);
    void SetRampSkin(const std::string& name);
    void SetRampSkin(int index);
    int CharacterSkinCost() const;
    int RampSkinCost() const;
    void SetCharacterPricesFromString(const std::string& pricesList);
    void SetRampPricesFromString(const std::string& pricesList);

    // --- initialisation helpers ---
    void OverrideLocMessages();
    static std::string FormatLocNotification(const std::string& key);
    void CheckSettingsValue();
    void TriggerHaptics(HapticTypes type);

    // --- main loop, sessions, level timer ---
    // The time scale of this frame, or none when the loop must not touch it.
    struct TimeScaleInputs {
        bool adServiceExists = true;
        bool inAd = false;
        bool pointerHeld = false;
        bool tutoLevel = false;
        bool inTutoZone = false;
        bool endReached = false;
        bool reduceTimeWhenDrawing = false;
        bool tutoVideoShowing = false;
        bool inBoost = false;
        float drawTimeScale = 0.8f;
        float drawTimeScaleInBoost = 0.9f;
        float tutoTimeScale = 0.1f;
        float currentTimeScale = 1;
    };
    static std::optional<float> ComputeTimeScale(const TimeScaleInputs& in);
    float SessionLength() const;
    float LevelLength() const;
    // The new obstacle's clip: the game nearly stops until the video pop-up
    // reports its end (OnGpeTutoVideoEnded), which restores the time factor.
    void ShowGpeTutoVideo();
    void OnGpeTutoVideoEnded();
    void StartLevelTimer() { StartLevelTimerSegment(); }
    void StartLevelTimerSegment();
    engine::TimeSpan StopLevelTimer() const;
    void OnPlayerCrossTheLine();
    // --- the finish run (GameControllerFinish.cpp) ---
    static constexpr float kInteractiveRunSeconds = 3.5f;
    static constexpr float kSlowRunSeconds = 3.4f;   // runs this long slow down (and may show the widget)
    static constexpr float kSlowMotionScale = 0.02f;
    static constexpr float kRunTrail = 0.3f;         // the character follows the tip this much later
    static constexpr float kNoWidgetRatio = 0.5f;
    void StartFinishAnim();
    void DrawFinishRamps();
    void ValidateEndScore(float ratio);
    void OnEndRampComplete(bool abortable);
    void StopEndRampBuilding();
    void CreateRampLooping();
    void MovePlayerInLooping();
    float GetLoopingRadius() const;
    engine::Vector3 LoopingPoint(float angle) const;
    void OnPlayerAtTheEnd();
    void PrepareJump();
    engine::Vector3 GetJumpPosition(engine::Vector3 startPos, float jumpForce) const;
    void Jump(engine::Vector3 position);
    void ActiveVerticalFX();
    static bool IsPerfectJump(float ratio) { return ratio > 0.99f; }
    void SpawnBlurryDonut(float y);
    void DropSprinklesInLooping() {}

    // --- score panels and the landing effects (GameControllerScorePanels.cpp) ---
    // The shape of the landing wave at a landing height: burst size, wave
    // height, contrast and radius, each clamped.
    struct WaveShape {
        float burstSize, height, contrast, radius;
    };
    static WaveShape WaveShapeFor(float landingY);
    // The panel's value is the level's score; panels with a chest send the
    // character to open it. None: nothing happens.
    void OnPlayerEnteredScorePanel(EndingPanel* panel);
    void StartWave(engine::Vector3 pos);
    void SpawnEndingFX(engine::Vector3 pos, float size);
    void ResetWave();
    // The debug commands that regenerate the level lay the staircase out again.
    void ReinitScorePanels();
    engine::Handle<engine::ParticleSystem> EndingPSPrefab;

    // --- between levels ---
    bool TryShowInterstitial(AfterVideoCallback callback);

    // --- console commands of the controller ---
    void SetSaveLevel(int levelIndex);
    void TeleportPlayerToEnd(float height, int capacity, float distanceToEnd, bool inBoost);
    void ShowDebugMessage();
    void SetEnvironementTest(int idx);
    void TestAndroidHaptics(int64_t time, int amplitude);
    void SetCharacterScale(float scale);
    void ResetGDPRSettings();
    void ShowUAHand(bool show);
    void SetDrawTimeScale(float value) { DrawTimeScale = value; }
    void SetGiftRatio(int ratio);
    void SetHiddenSkin(int id);
    void ResetKeys();
    void TestChestRoom();
    void ChangeLanguage(SupportedLanguage language);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnInitialized() override;
    void RegisterCommands() override;

private:
    void UpdateDrawingSound();
    void ApplyTimeScale();
    void HandleFingerLifted();
    void UpdateMinimap();
    void UpdateRamps() { _drawing->UpdateRamps(); }
    void FinishGrowthUpdate(float m);
    void FinishGrowthEnd();
    void FinishSlowMotionCheck();
    void FinishRunEnd();
    void WatchEndLine();
    void StartSession();
    void EndSession();
    // The reminder plan: two reminders a day for the next five days and one
    // for the next missions or reward (GameControllerNotifications.cpp).
    void Instance_OnRefreshPushNotification();
    void WireDrawing();
    // The equipped look reaching the level: each live collectible takes a
    // colour of its gradient at a random point; every ramp under the level
    // builder, inactive ones included, takes the look.
    void RecolourCollectibles();
    void ReskinBuilderRamps();
    // Index of the tutorial zone entered last (the tutorial manager's), -1 before any.
    int LastTutoEncountered() const;
    void RebuildColumns();
    static std::string LevelDimension(int level);

    std::unique_ptr<RampDrawing> _drawing;
    engine::Plane _drawingPlane{engine::Vector3(0, 0, 1), engine::Vector3(0, 0, 0)};
    engine::SubscriptionId _notificationSubscription = 0;
    bool _sessionEnded = false;
};

}  // namespace Nivra
