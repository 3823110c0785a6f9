/*
 * Carries the consent flags between memory and their JSON record. Awake works out the path and
 * loads; each setter changes one flag and saves at once, so a choice is on disk before the call
 * returns unless the write fails.
 */
#include "services/PersistentData.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "frame/JSONUtils.h"

namespace Nivra {

void PersistentData::Awake() {
    // Load and Save both use this path, so it has to be set before either runs.
    _dataPath = engine::Application::persistentDataPath() + "/" + PlayerData::kFileName;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    Load();
}

void PersistentData::SaveHasAccepted() {
    hasAccepted = true;
    Save();
}
void PersistentData::SavePersonal() {
    personalisedAds = true;
    Save();
}
void PersistentData::SaveNonPersonal() {
    personalisedAds = false;
    Save();
}
void PersistentData::SaveAnalyticsOn() {
    analyticsOn = true;
    Save();
}
void PersistentData::SaveAnalyticsOff() {
    analyticsOn = false;
    Save();
}

void PersistentData::Save() {
    PlayerData data;
    data.hasAccepted = hasAccepted;
    data.personalisedAds = personalisedAds;
    data.analyticsOn = analyticsOn;
    // JSONUtils logs a failed write and leaves the previous file whole.
    JSONUtils::SaveJson(data, _dataPath);
}

void PersistentData::Load() {
    std::error_code ec;
    // The error_code overload returns false on a failed check instead of throwing. With no record,
    // the flags as they stand are written out.
    if (!std::filesystem::exists(_dataPath, ec)) {
        Save();
        return;
    }
    engine::Log::Info("Load " + _dataPath);
    JsonLoad<PlayerData> loaded = JSONUtils::LoadJson<PlayerData>(_dataPath);
    if (!loaded.value) {
        engine::Log::Warning("GDPR> unreadable " + _dataPath + ": consent defaults kept, the next save rewrites it");
        return;
    }
    // _data holds what was last loaded. Save builds its own PlayerData from the flags and leaves
    // _data alone.
    _data = *loaded.value;
    hasAccepted = _data.hasAccepted;
    personalisedAds = _data.personalisedAds;
    analyticsOn = _data.analyticsOn;
}

}  // namespace Nivra
