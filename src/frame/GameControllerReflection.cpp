// Script view of the game controller: its tuning fields, level flow and
// skin and price setters, and the drawing's tuning. Left native: the level
// events (native callbacks), commands that write preferences, consent or the
// save index, the save record itself, whose lifetime a script reference could
// outlive, and members whose types scripts have no view of (audio sources,
// camera, skin assets, tweens).
#include "frame/GameController.h"
#include "gameplay/Chunk.h"
#include "gameplay/HapticTypes.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Ramp.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

namespace {

// The named haptic presets the controller plays (TriggerHaptics).
void RegisterHapticTypes() {
    // Each string is the name scripts see and each constant is the C++ value it stands for. The
    // two are tied only by these lines: renaming an enumerator means editing the right-hand side
    // here, while the script name stays as it was. A preset added to the enum gets no script name
    // until it is given a line too. None is registered like the others, so a script can name it as
    // a value.
    engine::reflect::RegisterEnum<HapticTypes>("Nivra.HapticTypes")
        .EnumValue("SelectionChange", HapticTypes::SelectionChange)
        .EnumValue("ImpactLight", HapticTypes::ImpactLight)
        .EnumValue("ImpactMedium", HapticTypes::ImpactMedium)
        .EnumValue("ImpactHeavy", HapticTypes::ImpactHeavy)
        .EnumValue("Success", HapticTypes::Success)
        .EnumValue("Warning", HapticTypes::Warning)
        .EnumValue("Failure", HapticTypes::Failure)
        .EnumValue("None", HapticTypes::None);
}

// The drawing's members live in the RampDrawing the controller owns; scripts
// reach them on the controller, under the names it exposes.
void RegisterDrawingMembers(engine::reflect::Register<GameController>& r) {
    using G = GameController;
    // These use Property with a getter and a setter, because a member pointer of the controller
    // cannot reach into the object that Drawing() returns. Drawing() is called again on each
    // access, so no value is copied into the controller. The setters assign straight away and
    // check no range. IsDrawingPlatform and CursorPos have no setter, which makes them read-only
    // for scripts. CurrentRamp is read through the controller's own accessor, while its setter
    // wraps the script's raw pointer in a Handle before storing it. ClearRamps is the controller's
    // own method, so it is bound by plain member pointer.
    r.Property("PlateformLength", [](const G& g) { return g.Drawing().PlateformLength; },
               [](G& g, float v) { g.Drawing().PlateformLength = v; })
        .Property("PlateformWidth", [](const G& g) { return g.Drawing().PlateformWidth; },
                  [](G& g, float v) { g.Drawing().PlateformWidth = v; })
        .Property("PlateformHeight", [](const G& g) { return g.Drawing().PlateformHeight; },
                  [](G& g, float v) { g.Drawing().PlateformHeight = v; })
        .Property("PlateformCost", [](const G& g) { return g.Drawing().PlateformCost; },
                  [](G& g, float v) { g.Drawing().PlateformCost = v; })
        .Property("PlateformDestructionAngleThreshold",
                  [](const G& g) { return g.Drawing().PlateformDestructionAngleThreshold; },
                  [](G& g, float v) { g.Drawing().PlateformDestructionAngleThreshold = v; })
        .Property("IsDrawingPlatform", [](const G& g) { return g.Drawing().IsDrawingPlatform; })
        .Property("CursorPos", [](const G& g) { return g.Drawing().CursorPos; })
        .Property("CurrentRamp", [](const G& g) { return g.CurrentRamp(); },
                  [](G& g, Ramp* ramp) { g.Drawing().CurrentRamp = engine::Handle<Ramp>(ramp); })
        .Method("ClearRamps", &G::ClearRamps);
}

}  // namespace

// Builds the script type in steps: the haptic enum, the component with its own members, the
// drawing's members, then the handle members. The kind of binding follows the member: Field for a
// plain data member, Method for a member function, Property where a lambda has to fetch or convert
// the value, and HandleField for the last four. Member pointers are checked by the compiler but
// the strings are not, so a name that differs from its member still builds. Scripts depend on the
// exact spelling of the strings, so renaming a C++ member should leave its string alone.
void RegisterGameControllerType() {
    using G = GameController;
    // Runs before the component is registered, so the preset names already exist when
    // TriggerHaptics is bound further down. Keep it ahead of that binding if the steps are
    // rearranged.
    RegisterHapticTypes();
    // GameManagerBase is named as the base, and GameController must really derive from it. The
    // registration is kept in a local instead of being one long expression because the steps after
    // the chain add to the same object: RegisterDrawingMembers takes it by non-const reference,
    // and so needs a named variable of type Register<GameController>.
    auto r = WexScript::RegisterComponent<G, GameManagerBase>("Nivra.GameController");
    // Instance is a getter without an object argument, so it looks up the current controller on
    // each read. A Field exposes the bare variable and runs none of the controller's logic:
    // _inBoost is only the flag, while TriggerBoost is the method. SetCharacterSkin and
    // SetRampSkin are overloaded, so each needs a static_cast to pick one signature; without it
    // the member pointer is ambiguous and does not compile. Both overloads share one script name,
    // one taking a string and one an int. GetClosestSafeChunk goes through a lambda that calls
    // Get(), so scripts receive a plain pointer instead of the handle.
    r.Property("Instance", [] { return G::Instance(); })
        .Method("FieldOfViewFor", &G::FieldOfViewFor)
        .Method("SeedForLevel", &G::SeedForLevel)
        .Method("FormatLocNotification", &G::FormatLocNotification)
        .Field("IsLevelPlaying", &G::IsLevelPlaying)
        .Field("EndReached", &G::EndReached)
        .Field("IsInitialized", &G::IsInitialized)
        .Field("NBChunks", &G::NBChunks)
        .Field("GenerationByColumn", &G::GenerationByColumn)
        .Field("ValueTesting", &G::ValueTesting)
        .Field("DifficultyRatio", &G::DifficultyRatio)
        .Field("MaxDifficultyLevel", &G::MaxDifficultyLevel)
        .Field("MaxFloorNB", &G::MaxFloorNB)
        .Field("MinFloorNB", &G::MinFloorNB)
        .Field("MaxChunkNB", &G::MaxChunkNB)
        .Field("MinChunkNB", &G::MinChunkNB)
        .Field("PlayerStartingFloor", &G::PlayerStartingFloor)
        .Field("PlateformStartCapacity", &G::PlateformStartCapacity)
        .Field("UseStartCamera", &G::UseStartCamera)
        .Field("MiniWorldSize", &G::MiniWorldSize)
        .Field("HardcoreMode", &G::HardcoreMode)
        .Field("XBuildLimit", &G::XBuildLimit)
        .Field("OverrideENV", &G::OverrideENV)
        .Field("NewGpeTuto", &G::NewGpeTuto)
        .Field("ReviveInvincibleTime", &G::ReviveInvincibleTime)
        .Field("LevelStartKeyMinCooldown", &G::LevelStartKeyMinCooldown)
        .Field("LevelStartKeyMaxCooldown", &G::LevelStartKeyMaxCooldown)
        .Field("_keyRemainingCooldown", &G::_keyRemainingCooldown)
        .Field("GotKeyThisLevel", &G::GotKeyThisLevel)
        .Field("_currentLevelAttempts", &G::_currentLevelAttempts)
        .Field("LastScore", &G::LastScore)
        .Field("_shouldTryToShowPopup", &G::_shouldTryToShowPopup)
        .Field("_playerCrossTheLine", &G::_playerCrossTheLine)
        .Field("StartCharacterSkinName", &G::StartCharacterSkinName)
        .Field("ChestRoomSkinUnlockOrder", &G::ChestRoomSkinUnlockOrder)
        .Field("StartRampName", &G::StartRampName)
        .Field("CharacterSkinCosts", &G::CharacterSkinCosts)
        .Field("RampSkinCosts", &G::RampSkinCosts)
        .Field("_endingElevationDivider", &G::_endingElevationDivider)
        .Field("_lastTutoPassed", &G::_lastTutoPassed)
        .Field("_inBoost", &G::_inBoost)
        .Field("BoostRatio", &G::BoostRatio)
        .Field("UseBoost", &G::UseBoost)
        .Field("BoostIncreaseSpeedMin", &G::BoostIncreaseSpeedMin)
        .Field("BoostIncreaseSpeedMax", &G::BoostIncreaseSpeedMax)
        .Field("BoostIncreaseSpeedLevelMax", &G::BoostIncreaseSpeedLevelMax)
        .Field("BoostDecreaseSpeed", &G::BoostDecreaseSpeed)
        .Field("BoostStopDelay", &G::BoostStopDelay)
        .Field("_lastIncreaseTime", &G::_lastIncreaseTime)
        .Field("EnableBoostMusic", &G::EnableBoostMusic)
        .Field("ISFirstLevel", &G::ISFirstLevel)
        .Field("MinLevelToAskNotifsAndRating", &G::MinLevelToAskNotifsAndRating)
        .Field("UseShortTermNotifications", &G::UseShortTermNotifications)
        .Field("_notifDaily", &G::_notifDaily)
        .Field("_notifNewMissions", &G::_notifNewMissions)
        .Field("PlayerScale", &G::PlayerScale)
        .Field("MinCapacityToTriggerInteractiveEnd", &G::MinCapacityToTriggerInteractiveEnd)
        .Field("BoostFinalRampBonus", &G::BoostFinalRampBonus)
        .Field("LoopingRadiusBase", &G::LoopingRadiusBase)
        .Field("LoopingBoostRadiusMutliplier", &G::LoopingBoostRadiusMutliplier)
        .Field("LoopingDuration", &G::LoopingDuration)
        .Field("SecondPerRamp", &G::SecondPerRamp)
        .Field("_finishRampPosMultiplicator", &G::_finishRampPosMultiplicator)
        .Field("_finishRampOffsetMult", &G::_finishRampOffsetMult)
        .Field("FinishRampOffset", &G::FinishRampOffset)
        .Field("MinFinalRampLength", &G::MinFinalRampLength)
        .Field("JumpForceHeightMultiplier", &G::JumpForceHeightMultiplier)
        .Field("JumpInBoostMultiplier", &G::JumpInBoostMultiplier)
        .Field("JumpForceAdderRatio", &G::JumpForceAdderRatio)
        .Field("_validateEndScore", &G::_validateEndScore)
        .Field("_showEndWidget", &G::_showEndWidget)
        .Field("_failedQTE", &G::_failedQTE)
        .Field("EndStopped", &G::EndStopped)
        .Field("EasyWidgetBeforeThisLevel", &G::EasyWidgetBeforeThisLevel)
        .Field("AdGainMultiplierValue", &G::AdGainMultiplierValue)
        .Field("EndAdScoreAdder", &G::EndAdScoreAdder)
        .Field("ProgressSkinUnlockOrder", &G::ProgressSkinUnlockOrder)
        .Field("BoostTime", &G::BoostTime)
        .Field("DailyMissionsIntervalHours", &G::DailyMissionsIntervalHours)
        .Field("EasyMissionReward", &G::EasyMissionReward)
        .Field("MediumMissionReward", &G::MediumMissionReward)
        .Field("HardMissionReward", &G::HardMissionReward)
        .Field("DailyRewardsIntervalHours", &G::DailyRewardsIntervalHours)
        .Field("FreeButtonValue", &G::FreeButtonValue)
        .Field("Top1ScorePanelPercent", &G::Top1ScorePanelPercent)
        .Field("Top2ScorePanelPercent", &G::Top2ScorePanelPercent)
        .Field("Top3ScorePanelPercent", &G::Top3ScorePanelPercent)
        .Field("Top4ScorePanelPercent", &G::Top4ScorePanelPercent)
        .Field("ScoreForTop1ScorePanel", &G::ScoreForTop1ScorePanel)
        .Field("ScoreForTop2ScorePanel", &G::ScoreForTop2ScorePanel)
        .Field("ScoreForTop3ScorePanel", &G::ScoreForTop3ScorePanel)
        .Field("ScoreForTop4ScorePanel", &G::ScoreForTop4ScorePanel)
        .Field("WaveDuration", &G::WaveDuration)
        .Field("CollectibleValue", &G::CollectibleValue)
        .Field("MegaCollectibleMultiplier", &G::MegaCollectibleMultiplier)
        .Field("KeyMinCoolDown", &G::KeyMinCoolDown)
        .Field("KeyMaxCoolDown", &G::KeyMaxCoolDown)
        .Field("ReduceTimeWhenDrawing", &G::ReduceTimeWhenDrawing)
        .Field("DrawTimeScale", &G::DrawTimeScale)
        .Field("DrawTimeScaleInBoost", &G::DrawTimeScaleInBoost)
        .Field("TutoTimeScale", &G::TutoTimeScale)
        .Field("CurrentTimeScale", &G::CurrentTimeScale)
        .Field("IsTutoVideoShowing", &G::IsTutoVideoShowing)
        .Method("IsTutoLevel", &G::IsTutoLevel)
        .Method("GenerateNextLevel", &G::GenerateNextLevel)
        .Method("SetDifficultyForLevel", &G::SetDifficultyForLevel)
        .Method("StartLevel", &G::StartLevel)
        .Method("LevelComplete", &G::LevelComplete)
        .Method("LevelFailed", &G::LevelFailed)
        .Method("Revive", &G::Revive)
        .Method("RespawnPlayer", &G::RespawnPlayer)
        .Method("ComputeRespawnSafeSpot", &G::ComputeRespawnSafeSpot)
        .Method("StartInvincibilityCounter", &G::StartInvincibilityCounter)
        .Method("OnEndScreenClicked", &G::OnEndScreenClicked)
        .Method("GainKey", &G::GainKey)
        .Method("ClearPlayer", &G::ClearPlayer)
        .Method("GeneratePlayer", &G::GeneratePlayer)
        .Method("SetCollectiblesActive", &G::SetCollectiblesActive)
        .Method("EnableColumns", &G::EnableColumns)
        .Method("UpdateColumns", &G::UpdateColumns)
        .Method("UpdateBoost", &G::UpdateBoost)
        .Method("TriggerBoost", &G::TriggerBoost)
        .Method("GetBoostIncreaseSpeed", &G::GetBoostIncreaseSpeed)
        .Method("UpdateCharacters", &G::UpdateCharacters)
        .Method("ManageKeySpawn", &G::ManageKeySpawn)
        .Method("TryToSpawnKey", &G::TryToSpawnKey)
        .Method("FlyKey", &G::FlyKey)
        .Method("OnShopOpened", &G::OnShopOpened)
        .Method("OnShopClosed", &G::OnShopClosed)
        .Method("EndingElevationRatio", &G::EndingElevationRatio)
        .Method("EndingDuration", &G::EndingDuration)
        .Method("CharacterSkinCost", &G::CharacterSkinCost)
        .Method("RampSkinCost", &G::RampSkinCost)
        .Method("SetCharacterPricesFromString", &G::SetCharacterPricesFromString)
        .Method("SetRampPricesFromString", &G::SetRampPricesFromString)
        .Method("OverrideLocMessages", &G::OverrideLocMessages)
        .Method("CheckSettingsValue", &G::CheckSettingsValue)
        .Method("SessionLength", &G::SessionLength)
        .Method("LevelLength", &G::LevelLength)
        .Method("StartLevelTimer", &G::StartLevelTimer)
        .Method("StartLevelTimerSegment", &G::StartLevelTimerSegment)
        .Method("OnPlayerCrossTheLine", &G::OnPlayerCrossTheLine)
        .Method("StartFinishAnim", &G::StartFinishAnim)
        .Method("TeleportPlayerToEnd", &G::TeleportPlayerToEnd)
        .Method("ShowDebugMessage", &G::ShowDebugMessage)
        .Method("SetEnvironementTest", &G::SetEnvironementTest)
        .Method("SetCharacterScale", &G::SetCharacterScale)
        .Method("ShowUAHand", &G::ShowUAHand)
        .Method("SetDrawTimeScale", &G::SetDrawTimeScale)
        .Method("SetGiftRatio", &G::SetGiftRatio)
        .Method("SetHiddenSkin", &G::SetHiddenSkin)
        .Method("ResetKeys", &G::ResetKeys)
        .Method("TestChestRoom", &G::TestChestRoom)
        .Method("SetCharacterSkin", static_cast<void (G::*)(const std::string&, bool)>(&G::SetCharacterSkin))
        .Method("SetCharacterSkin", static_cast<void (G::*)(int, bool)>(&G::SetCharacterSkin))
        .Method("SetRampSkin", static_cast<void (G::*)(const std::string&)>(&G::SetRampSkin))
        .Method("SetRampSkin", static_cast<void (G::*)(int)>(&G::SetRampSkin))
        .Method("GetClosestSafeChunk", [](G& g) { return g.GetClosestSafeChunk().Get(); })
        .Method("IsCharacterEnteringNewChunk", &G::IsCharacterEnteringNewChunk)
        .Method("GetCharacterFloorIndex", &G::GetCharacterFloorIndex)
        .Method("TriggerHaptics", &G::TriggerHaptics)
        .Method("TestAndroidHaptics", &G::TestAndroidHaptics);
    // Adds to the same registration, so the drawing's members sit beside the controller's own
    // under Nivra.GameController and not under a type of their own. Their names therefore share
    // one namespace with the chain above: a new name there must not repeat one used here.
    RegisterDrawingMembers(r);
    // This member and the three after it go through HandleField instead of the chain's Field. A
    // new member that holds a handle to a scene object belongs in this group; plain numbers, flags
    // and strings belong in the chain.
    WexScript::HandleField(r, "playerBase", &G::playerBase);
    // The same handle that OnPlayerEnteredScorePanel resolves for the walk to the chest. When it
    // resolves to null there, the level is still completed and the coins are still credited, but
    // the character's hop, the camera move and the chest reward do not run.
    WexScript::HandleField(r, "playerReference", &G::playerReference);
    // SpawnEndingFX uses this as the parent of each burst it instantiates. The handle is resolved
    // at the moment of spawning, so a different root affects later bursts and leaves those already
    // spawned where they are.
    WexScript::HandleField(r, "CleanRoot", &G::CleanRoot);
    WexScript::HandleField(r, "KeyPrefab", &G::KeyPrefab);
}

}  // namespace Nivra
