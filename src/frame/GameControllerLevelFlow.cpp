// One level's cycle: generate, start, complete, fail, revive, end screen.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/TuningRange.h"
#include "engine/math/Mathf.h"
#include "engine/math/SaturatingInt.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "frame/GameController.h"
#include "gameplay/CharacterAnimController.h"
#include "gameplay/DecorBuilder.h"
#include "gameplay/EnvironmentsManager.h"
#include "gameplay/TutoZone.h"
#include "ui/tutorial/MiniMap.h"
#include "ui/tutorial/TutoPopUp.h"
#include "ui/tutorial/TutorialManager.h"
#include "gameplay/CameraRig.h"
#include "gameplay/ObstacleRestart.h"
#include "gameplay/LevelLimits.h"
#include "gameplay/WorldBuilder.h"
#include "services/AdsManager.h"
#include "services/GameAnalytics.h"
#include "services/SimpleSoundManager.h"
#include "services/TrackingManager.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"

namespace Nivra {

namespace {
// Columns switched on when a level starts, and after how long (real time).
constexpr int kStartColumns = 5;
constexpr float kColumnStartDelay = 1;
constexpr float kTutoClipDelay = 1;
constexpr float kReviveTimeScaleFrom = 0.3f;
constexpr float kReviveTimeScaleSeconds = 0.3f;
// A revive respawns this far back from the safe cell.
constexpr float kRespawnBackOffset = 4;
// Keys are reset at the start of every world of this many levels.
constexpr int kKeyWorldLength = 5;
}  // namespace

std::string GameController::LevelDimension(int level) {
    return level > kLevelReportCap ? "400+" : std::to_string(level);
}

// Turns the level into a ratio r, then blends floors and chunks by its square root, so difficulty
// climbs fast early and flattens later. Level 25 with a maximum of 100 gives r = 0.25 and t = 0.5:
// if the limits allow these ranges, floors tuned 2 to 6 become 4, and chunks tuned 10 to 21 become
// 15 (15.5 rounded down).
void GameController::SetDifficultyForLevel(int level) {
    float r;
    if (MaxDifficultyLevel > 0) {
        r = static_cast<float>(level) / static_cast<float>(MaxDifficultyLevel);
    } else {
        // No maximum: level 0 is the easiest, everything above the hardest.
        r = level > 0 ? 1.0f : 0.0f;
    }
    // A negative level would give the root of a negative number.
    if (!(r >= 0)) r = 0;
    DifficultyRatio = r;
    float t = std::sqrt(r);
    using engine::TuningRange;
    const int minFloors = TuningRange::Clamp("GameController.MinFloorNB", MinFloorNB, 0, LevelLimits::kMaxFloors);
    const int maxFloors = TuningRange::Clamp("GameController.MaxFloorNB", MaxFloorNB, 0, LevelLimits::kMaxFloors);
    const int minChunks =
        TuningRange::Clamp("GameController.MinChunkNB", MinChunkNB, LevelLimits::kMinChunks, LevelLimits::kMaxChunks);
    const int maxChunks =
        TuningRange::Clamp("GameController.MaxChunkNB", MaxChunkNB, LevelLimits::kMinChunks, LevelLimits::kMaxChunks);
    if (WorldBuilder* builder = WorldBuilder::Instance())
        builder->NBFloors = engine::Mathf::CeilToInt(
            engine::Mathf::Lerp(static_cast<float>(minFloors), static_cast<float>(maxFloors), t));
    NBChunks = engine::Mathf::FloorToInt(engine::Mathf::Lerp(static_cast<float>(minChunks), static_cast<float>(maxChunks), t));
    engine::Log::Info("Difficulty : " + engine::NumberText::Format(r));
}

// Replaces the column objects with empty ones, two more than the clamped NBChunks: 15 chunks give
// indices 0 to 16. The clamp is needed here too, because GenerateNextLevel skips
// SetDifficultyForLevel under ValueTesting and NBChunks then holds whatever was set elsewhere.
void GameController::RebuildColumns() {
    for (auto& column : Columns)
        if (engine::GameObject* go = column.Get()) engine::Object::Destroy(go);
    Columns.clear();
    WorldBuilder* builder = WorldBuilder::Instance();
    engine::Transform* parent = builder ? builder->transform() : nullptr;
    const int count = engine::TuningRange::Clamp("GameController.NBChunks", NBChunks, LevelLimits::kMinChunks,
                                                 LevelLimits::kMaxChunks) +
                      2;
    Columns.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) Columns.push_back(engine::GameObject::Create("Column " + std::to_string(i), parent));
}

void GameController::EnableColumns(bool enable) {
    for (auto& column : Columns)
        if (engine::GameObject* go = column.Get()) go->SetActive(enable);
}

// UpdateColumns: GameControllerCells.cpp.

void GameController::GenerateNextLevel(int level) {
    EndReached = false;
    IsLevelPlaying = false;
    _lastTutoPassed = false;
    _inBoost = false;
    BoostRatio = 0;
    WorldBuilder* builder = WorldBuilder::Instance();
    // Read once, so the later branches agree even if the builder changes its flag while
    // generating. LevelFailed sets the flag: a retry then keeps the world, the columns and the
    // GotKeyThisLevel state.
    const bool sameLevel = builder && builder->CreateSameLevel;
    if (!sameLevel) GotKeyThisLevel = false;
    if (RampSkinObject && RampSkinObject->Skin) Skin = RampSkinObject->Skin;
    _drawing->Skin = Skin;
    NewGpeTuto = false;
    if (UIController* ui = UIController::Instance()) ui->ToggleBoostVisual(false, true);
    if (!ValueTesting) SetDifficultyForLevel(level);
    if (!sameLevel && builder) builder->CleanWorld();

    DesactivatePassThroughCells(_curChunks);
    // Iterates over a copy, because destroying a child may change the root's own child list.
    // Players replaced by RespawnPlayer are parked under this root, so this is where they get
    // destroyed.
    if (engine::Transform* root = CleanRoot.Get())
        for (engine::Transform* child : std::vector<engine::Transform*>(root->children()))
            engine::Object::Destroy(child->gameObject());
    ClearRamps();
    for (auto& collectible : Collectibles)
        if (engine::GameObject* go = collectible.Get()) engine::Object::Destroy(go);
    Collectibles.clear();

    if (CameraRig* rig = CameraRig::Instance()) {
        if (!UseStartCamera || (IsTutoLevel() && LastTutoEncountered() >= 0))
            rig->GoToGameMode(0);
        else
            rig->GoToStartMode(0);
    }

    // The seed has to be set before the level is generated: draws from engine::Random after this
    // point repeat for the same seed. Adding or removing a draw in the steps below shifts the
    // results that follow it.
    engine::Random::InitState(SeedForLevel(level));

    if (sameLevel) RestartColumnObstacles(Columns);
    else RebuildColumns();
    EnableColumns(true);

    if (builder) {
        _curChunks = IsTutoLevel() ? builder->GenerateTutoLevel() : builder->GenerateLevel(NBChunks);
        _drawing->EndLinePosX = builder->EndLinePosX();
    } else {
        engine::Log::Warning("GameController> no level builder: an empty level");
        _curChunks.clear();
    }
    _drawing->IsTutorialLevel = IsTutoLevel();
    // An empty result marks the level as not built. The method still goes on to make a player and
    // scenery, but StartLevel and LevelComplete both refuse such a level, so LevelComplete cannot
    // advance the save on it.
    _levelBuilt = !_curChunks.empty();
    if (!_levelBuilt)
        engine::Log::Error("Level> level " + std::to_string(level) +
                           " could not be built: it is not played and the save stays as it is");

    // The old player is destroyed first, since GeneratePlayer overwrites playerReference without
    // touching the previous one. The new player stands at x = 0, raised by PlayerStartingFloor
    // floors: floor 2 with a FloorHeight of 3 gives y = 6.
    ClearPlayer();
    const float floorHeight = builder ? builder->FloorHeight : 0;
    GeneratePlayer(engine::Vector3(0, floorHeight * static_cast<float>(PlayerStartingFloor), 0));
    if (PlayerController* player = playerReference.Get()) {
        if (IceCube* ice = player->IceBucket.Get()) ice->RefreshVisual(false, true);
        player->SetBoostVisuals(false);
        player->IsInvicible = false;
    }

    if (DecorBuilder* decor = DecorBuilder::Instance()) decor->CreateDecor();
    if (EnvironmentsManager* env = EnvironmentsManager::Instance()) {
        std::shared_ptr<Environment> debugSet;
        if (OverrideENV >= 0 && OverrideENV < static_cast<int>(env->Sets.size()))
            debugSet = env->Sets[static_cast<size_t>(OverrideENV)];
        else if (OverrideENV >= 0)
            engine::Log::Warning("SetEnvironementTest> no environment set at index " + std::to_string(OverrideENV));
        // The environment index rises once per MiniWorldSize levels: with a size of 5, levels 10
        // to 14 give index 2. A size of 0 would divide by zero, so sizes below 1 use index 0.
        env->SetEnvironment(MiniWorldSize < 1 ? 0 : level / MiniWorldSize, debugSet);
    }
    OverrideENV = -1;
    // A zone left open by the last level must not slow the next one.
    CurrentTutoZone = nullptr;
    _drawing->CurrentTutoZone.reset();
    if (TutorialManager* tutorial = TutorialManager::Instance()) {
        tutorial->Reset(IsTutoLevel());
        if (NewGpeTuto && builder)
            if (TutoPopUp* popUp = tutorial->TutoPopUp.Get()) {
                popUp->gameObject()->SetActive(true);
                popUp->PrepareVideo(builder->NewGpeTutoClip);
            }
    }
    SetCollectiblesActive(false);
    if (AdsManager* ads = AdsManager::Instance()) ads->RefreshBannerDisplay();
    engine::Log::Info("Level> generated level " + std::to_string(level) + (sameLevel ? " (replay)" : ""));
}

void GameController::ClearPlayer() {
    if (PlayerController* player = playerReference.Get()) engine::Object::Destroy(player->gameObject());
    playerReference.Reset();
}

// Clones playerBase, or starts from an empty object when there is none, and adds a
// PlayerController and an IceCube if they are lacking. It then points playerReference, the drawing
// and the camera at the result. Removing the previous player is left to the caller:
// GenerateNextLevel clears it first, RespawnPlayer keeps a handle to it.
void GameController::GeneratePlayer(engine::Vector3 position) {
    engine::GameObject* go = nullptr;
    if (const engine::GameObject* base = playerBase.Get()) {
        go = engine::GameObject::Instantiate(base, position, engine::Quaternion::identity());
        if (go) go->SetActive(true);
    }
    if (!go) {
        go = engine::GameObject::Create("Player");
        go->transform()->SetPosition(position);
    }
    PlayerController* player = go->GetComponent<PlayerController>();
    if (!player) player = go->AddComponent<PlayerController>();
    IceCube* ice = go->GetComponentInChildren<IceCube>(true);
    if (!ice) ice = go->AddComponent<IceCube>();
    // The root and the skin are assigned ahead of the Init calls, so both are in place when the
    // ice is set up.
    ice->CleanRoot = CleanRoot;
    ice->EquippedSkin = Skin;
    player->IceBucket = ice;
    player->Init(false);
    ice->Init(PlateformStartCapacity);
    playerReference = player;
    _drawing->IceBucket = ice;
    _drawing->Player = player;
    if (CharacterAnimController* anim = player->AnimController.Get()) _drawing->TargetPos = anim->TargetPos;
    if (CameraRig* rig = CameraRig::Instance()) rig->Target = go->transform();
}

void GameController::SetCollectiblesActive(bool active) {
    for (auto& collectible : Collectibles)
        if (engine::GameObject* go = collectible.Get()) go->SetActive(active);
}

// Sets the generated level running, on a fresh start, a retry or after a revive. A revive leaves
// out the column delay, the new key cooldown and the obstacle clip, and eases time back in.
// Nothing happens without a save or when GenerateNextLevel built no cells.
void GameController::StartLevel(bool revived) {
    NivraSave* save = GameSave();
    if (!save) return;
    if (!_levelBuilt) {
        engine::Log::Error("Level> level " + std::to_string(save->LevelIdx) + " was not built: not started");
        return;
    }
    StartLevelTimer();
    TrackingManager::LogAppEvent("PlayWithSkin", std::nullopt,
                                 TrackingManager::Dimensions{{"Character", save->SelectedCharacterSkin.value_or("")},
                                                             {"Ramp", save->SelectedRampSkin.value_or("")}});
    TrackingManager::LogAppEvent("levelStarted", static_cast<float>(save->LevelIdx),
                                 TrackingManager::Dimensions{{"Level", std::to_string(save->LevelIdx)}});
    if (CameraRig* rig = CameraRig::Instance()) {
        if (UseStartCamera) rig->GoToGameMode(1);
        rig->ResetSpeedFXs();
    }
    SetCollectiblesActive(true);
    // GenerateNextLevel switched all the columns on, and they stay on for the first second; then
    // all go off and indices 0 to 4 come back, fewer if the level is shorter. Life() ties the
    // delayed call to this controller, which the lambda uses through its captured pointer.
    if (GenerationByColumn && !revived && !IsTutoLevel()) {
        engine::DelayedCalls::Main().Call(
            kColumnStartDelay,
            [this] {
                EnableColumns(false);
                for (int i = 0; i < kStartColumns && static_cast<size_t>(i) < Columns.size(); ++i)
                    if (engine::GameObject* go = Columns[static_cast<size_t>(i)].Get()) go->SetActive(true);
            },
            true, Life());
    }
    ResetWave();
    _validateEndScore = _showEndWidget = _failedQTE = false;
    _finishRampOffsetMult = 0;
    _finishRampPosMultiplicator = 0;
    JumpForceAdderRatio = 0.5f;
    if (Nivra::MiniMap* map = MiniMap.Get()) map->Reset();
    // Levels 0, 5, 10 and so on open a world, so the count restarts there; level 7 keeps the count
    // of its world.
    if (save->LevelIdx % kKeyWorldLength == 0) save->KeyGivenThisWorld = 0;
    IsLevelPlaying = true;
    if (engine::AudioSource* ambience = AmbienceSound.Get()) ambience->Play();
    if (PlayerController* player = playerReference.Get()) {
        player->SetLaser(true);
        player->Run();
    }
    RampDrawing::s_RampCounters = {0, 0};
    _drawing->ResetForLevel();
    _playerCrossTheLine = false;
    _drawing->_playerCrossTheLine = false;
    _drawing->EndReached = false;
    if (!revived) _keyRemainingCooldown = engine::Random::Range(LevelStartKeyMinCooldown, LevelStartKeyMaxCooldown);
    if (IsTutoLevel())
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->PrepareVideo(0);
    if (NewGpeTuto && !revived) {
        // Not over an end screen: a level lost within the delay shows no clip.
        engine::DelayedCalls::Main().Call(kTutoClipDelay, [this] {
            if (IsLevelPlaying) ShowGpeTutoVideo();
        }, true, Life());
    }
    // The ease goes through CurrentTimeScale and not the engine's own scale, because
    // ApplyTimeScale recomputes the latter on playing frames and would overwrite a direct change.
    // It climbs from 0.3 to 1 in 0.3 seconds.
    if (revived) {
        CurrentTimeScale = kReviveTimeScaleFrom;
        engine::TweenManager::Main()
            .To<float>([this] { return CurrentTimeScale; }, [this](float v) { CurrentTimeScale = v; }, 1.0f,
                       kReviveTimeScaleSeconds, this, Life());
    }
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Level " + std::to_string(save->LevelIdx));
    // LevelComplete puts the attempt count back to 1 and LevelFailed raises it, so a retry skips
    // this block. CurrentLevelStart therefore stays at the first try, and LevelLength covers the
    // time over all the tries.
    if (_currentLevelAttempts <= 1) {
        GameAnalytics::NewDesignEvent("Levels:" + std::to_string(save->LevelIdx) + ":Started", SessionLength());
        save->CurrentLevelStart = engine::DateTime::Now();
    }
    engine::Log::Info("Level> started level " + std::to_string(save->LevelIdx) + (revived ? " (revived)" : ""));
    OnLevelStarted.Raise(std::nullopt);
}

// Slows the game and shows the clip prepared by GenerateNextLevel. Each way out has to lead to
// OnGpeTutoVideoEnded, as that puts CurrentTimeScale back to 1: the two early exits call it
// directly, the normal path through the callback given to ShowVideo.
void GameController::ShowGpeTutoVideo() {
    CurrentTimeScale = kTutoClipTimeScale;
    const WorldBuilder* builder = WorldBuilder::Instance();
    const std::string clip = builder ? builder->NewGpeTutoClip : std::string();
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) {
        // Nothing would report the clip's end: the level goes on at once.
        engine::Log::Warning("Tutorial> no tutorial manager: clip " + clip + " skipped");
        OnGpeTutoVideoEnded();
        return;
    }
    TutoPopUp* popUp = tutorial->TutoPopUp.Get();
    if (!popUp || popUp->_currentClip.empty()) {
        // Nothing was prepared at generation: an empty pop-up would only hold the level.
        engine::Log::Warning("Tutorial> no clip prepared for the new obstacle: skipped");
        OnGpeTutoVideoEnded();
        return;
    }
    IsTutoVideoShowing = true;
    popUp->gameObject()->SetActive(true);
    // The callback is handed to another object and may run after this controller is gone, so a
    // life token is captured with it and tested before the controller is used.
    tutorial->ShowVideo(clip, false, [this, life = Life()] {
        if (life.Alive()) OnGpeTutoVideoEnded();
    });
}

void GameController::OnGpeTutoVideoEnded() {
    IsTutoVideoShowing = false;
    CurrentTimeScale = 1;
}

// Reports the win, moves the save on to the next level and writes it. The local copy of the index
// is needed because LevelIdx changes midway while the events and the log must name the level just
// played; the attempt count is likewise reported before it goes back to 1.
void GameController::LevelComplete(float score) {
    NivraSave* save = GameSave();
    if (!save) return;
    if (!_levelBuilt) {
        engine::Log::Error("Level> level " + std::to_string(save->LevelIdx) + " was not built: it does not count");
        return;
    }
    const int level = save->LevelIdx;
    TrackingManager::LogAppEvent("levelSuccess", static_cast<float>(level),
                                 TrackingManager::Dimensions{{"Level", LevelDimension(level)},
                                                             {"Attempts", std::to_string(_currentLevelAttempts)}});
    GameAnalytics::NewDesignEvent("Levels:" + std::to_string(level) + ":Completed", LevelLength());
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "Level " + std::to_string(level));
    IncrementDailyMissions(DailyMissionGoal::FinishXLevels, 1);
    LastScore = score;
    _currentLevelAttempts = 1;
    // Saturating, so at the largest int the index stays put instead of overflowing into a negative
    // level.
    save->LevelIdx = engine::SaturatingAdd(save->LevelIdx, 1);
    IsLevelPlaying = false;
    _shouldTryToShowPopup = true;
    if (engine::AudioSource* ambience = AmbienceSound.Get()) ambience->Stop();
    SaveGame();
    engine::Log::Info("Level> completed level " + std::to_string(level) + ", next " + std::to_string(save->LevelIdx));
    OnLevelEnded.Raise(score > 3 ? 3.0f : 1.0f);
}

// LevelIdx is left alone, so the same level comes up again, and CreateSameLevel tells the next
// GenerateNextLevel to reuse the world instead of clearing it.
void GameController::LevelFailed() {
    NivraSave* save = GameSave();
    if (!save) return;
    const int level = save->LevelIdx;
    _currentLevelAttempts += 1;
    if (engine::AudioSource* ambience = AmbienceSound.Get()) ambience->Stop();
    // Once IsLevelPlaying is false, Update no longer reaches ApplyTimeScale, so a slow motion
    // active at the moment of failure would stay on without this reset.
    engine::Time::SetTimeScale(1);
    TrackingManager::Dimensions dims{{"Level", LevelDimension(level)}};
    if (level > kLevelReportCap) dims["Attempts"] = std::to_string(_currentLevelAttempts);
    TrackingManager::LogAppEvent("levelFailed", static_cast<float>(level), dims);
    GameAnalytics::NewDesignEvent("Levels:" + std::to_string(level) + ":Failed");
    GameAnalytics::NewProgressionEvent(ProgressionStatus::Fail, "Level " + std::to_string(level));
    if (WorldBuilder* builder = WorldBuilder::Instance()) builder->CreateSameLevel = true;
    IsLevelPlaying = false;
    engine::Log::Info("Level> failed level " + std::to_string(level));
    OnLevelFailed.Raise(std::nullopt);
}

// Puts a new player near a safe cell, clears the ramps and hands over to the UI's revive sequence.
// Without a UI there is no sequence to wait for, so the level is started again at once.
void GameController::Revive() {
    PlayerController* player = playerReference.Get();
    // Checked before RespawnPlayer, because afterwards playerReference is the new player and the
    // old one's fall below y = 0 can no longer be read from it.
    if (player && player->transform()->position().y < 0)
        if (CameraRig* rig = CameraRig::Instance()) rig->SpeedLimit = 1000;
    SimpleSoundManager::PlaySound("RestartTimer", 0.5f);
    RespawnPlayer(ComputeRespawnSafeSpot(), true, false);
    if (CameraRig* rig = CameraRig::Instance()) rig->GoToGameMode(0);
    ClearRamps();
    if (UIController* ui = UIController::Instance())
        ui->StartReviveSequence();
    else
        StartLevel(true);
}

// Goes through the passed cells from the end of the list, trying for each its own column and the
// one before it, on the same floor. Where the cell found is empty, the one a floor below may
// serve. Falls back to the last entry of the list, safe or not, and gives an empty handle when
// there is no player or no passed cell.
engine::Handle<Chunk> GameController::GetClosestSafeChunk() {
    PlayerController* player = playerReference.Get();
    if (!player || player->LastChunks.empty()) return {};
    const auto& passed = player->LastChunks;
    for (auto it = passed.rbegin(); it != passed.rend(); ++it) {
        const Chunk* cell = it->Get();
        if (!cell) continue;
        const int c = cell->ColumnNumber;
        const int f = cell->FloorNumber;
        // Column 7 tries 7 and then 6, column 1 tries 1 alone, and column 0 tries none, as k must
        // stay above max(0, c - 2).
        for (int k = c; k > std::max(0, c - 2); --k) {
            engine::Handle<Chunk> here = WorldBuilder::SafeGetChunk(_curChunks, f, k);
            const Chunk* h = here.Get();
            if (!h) continue;
            if (h->SafeSpot) return here;
            if (h->IsEmpty) {
                engine::Handle<Chunk> below = WorldBuilder::SafeGetChunk(_curChunks, std::max(0, f - 1), k);
                if (below && below->SafeSpot) return below;
            }
        }
    }
    return passed.back();
}

// Takes the cell's position and moves it back along x: a cell at x = 40 gives 36. When the handle
// leads to no living cell, the current player's position is moved back instead.
engine::Vector3 GameController::ComputeRespawnSafeSpot() {
    engine::Handle<Chunk> cell = GetClosestSafeChunk();
    engine::Vector3 at;
    if (Chunk* c = cell.Get()) {
        at = c->transform()->position();
    } else if (PlayerController* player = playerReference.Get()) {
        engine::Log::Warning("GameController> no cell passed yet: respawning where the player is");
        at = player->transform()->position();
    }
    return at - engine::Vector3(kRespawnBackOffset, 0, 0);
}

void GameController::RespawnPlayer(engine::Vector3 position, bool revive, bool inMenu) {
    // Taken before GeneratePlayer, which overwrites playerReference; without this copy the old
    // player could not be reached to switch it off.
    engine::Handle<PlayerController> old = playerReference;
    GeneratePlayer(position);
    PlayerController* player = playerReference.Get();
    if (!player) return;
    if (WorldBuilder* builder = WorldBuilder::Instance()) player->ChunkIndex = builder->GetColumnNb(position.x);
    player->Init(false);
    if (GenerationByColumn && !IsTutoLevel()) UpdateColumns(player->ChunkIndex);
    if (PlayerController* previous = old.Get(); previous && previous != player) {
        // The old player is hidden and parked here, then destroyed when GenerateNextLevel empties
        // CleanRoot.
        if (engine::Transform* root = CleanRoot.Get()) previous->transform()->SetParent(root);
        previous->gameObject()->SetActive(false);
        // Without a clean root it would never be collected: destroy it now.
        if (!CleanRoot) engine::Object::Destroy(previous->gameObject());
    }
    if (revive) {
        // Starts the invincibility itself, once its ice belt has grown back.
        player->OnRevive();
    } else {
        player->SetState(inMenu ? CharacterState::Idle : CharacterState::Walking);
    }
    if (ShopManager* shop = ShopManager::Instance(); shop && shop->IsOpened)
        player->transform()->SetEulerAngles(engine::Vector3(0, 0, 12));
}

// A negative time stands for ReviveInvincibleTime; zero is used as given. The delayed call holds a
// handle and is bound to the player's life, so a player destroyed in the meantime is not reached
// through a stale pointer.
void GameController::StartInvincibilityCounter(float time) {
    PlayerController* player = playerReference.Get();
    if (!player) return;
    player->IsInvicible = true;
    if (time < 0) time = ReviveInvincibleTime;
    engine::Handle<PlayerController> handle = player;
    engine::DelayedCalls::Main().Call(
        time,
        [handle] {
            if (PlayerController* p = handle.Get()) {
                p->IsInvicible = false;
                p->SetBoostVisuals(false);
            }
        },
        true, player->Life());
}

void GameController::OnEndScreenClicked(ScreenType screen) {
    constexpr float kEndMusicSkipTo = 8;
    if (engine::AudioSource* music = _endMusic.Get(); music && music->isPlaying() && music->time() < kEndMusicSkipTo)
        music->SetTime(kEndMusicSkipTo);
    NivraSave* save = GameSave();
    bool showIS = true;
    // An interstitial is allowed unless a prompt took its place. After a completed level, with
    // LevelIdx above the minimum, the rating is tried first and the notification request only if
    // the rating did not show; either one leaves showIS false.
    if (save && _shouldTryToShowPopup && save->LevelIdx > MinLevelToAskNotifsAndRating) {
        showIS = false;
        if (!TryShowingRating()) showIS = !TryAskPushNotifications();
    }
    if (UIController* ui = UIController::Instance())
        ui->ShowScreen(screen, showIS, screen == ScreenType::StartScreen);
    // LevelIdx already names the next level after LevelComplete and is unchanged after
    // LevelFailed, so this one call serves both going on and retrying.
    GenerateNextLevel(save ? save->LevelIdx : 0);
    if (PlayerController* player = playerReference.Get())
        if (IceCube* ice = player->IceBucket.Get()) ice->Init(PlateformStartCapacity);
    // Spent here, so another click without a new LevelComplete brings no prompt.
    _shouldTryToShowPopup = false;
}

}  // namespace Nivra
