#pragma once
// The player's consent choices in memory, kept alive across scene loads, and
// their record "GDPRSettings.json" in the persistent-data folder. Creating it
// loads the record, or writes the defaults when there is none, so the record
// exists before the game scene reads it.
#include <string>

#include "engine/scene/Component.h"
#include "services/PlayerData.h"

namespace Nivra {

class PersistentData : public engine::Component {
public:
    bool hasAccepted = false;
    bool personalisedAds = true;
    bool analyticsOn = true;
    // The age confirmation of this launch; set only by the age switch, never stored.
    bool consentOn = false;

    std::string _dataPath;
    PlayerData _data;

    void SaveHasAccepted();
    void SavePersonal();
    void SaveNonPersonal();
    void SaveAnalyticsOn();
    void SaveAnalyticsOff();
    // Rewrites the whole record from the three flags in memory (atomically).
    void Save();
    // Reads the record into `_data` and the flags; an unreadable record is
    // logged and leaves the flags as they are.
    void Load();

protected:
    void Awake() override;
};

}  // namespace Nivra
