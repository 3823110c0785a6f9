#pragma once
// Save fields that do not depend on the game's content: install and review
// times, the A/B panel, sound and music flags, ads. The root of the save file
// derives from this and adds the game's record (GenericGameSave).
//
// Text members are nullable: a null read from the file stays null.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "frame/GameSpecificSave.h"

namespace Nivra {

class GenericSaveBase {
public:
    // The panel of a player not yet placed in an A/B test.
    static inline const std::string DEFAULT_PANEL = "NotSet";

    // Reads the wall clock once: InstallTime is "now" in UTC.
    GenericSaveBase();
    virtual ~GenericSaveBase() = default;

    // The game's record, owned by the root; valid as long as the root lives.
    virtual GameSpecificSave* GetSave() = 0;
    virtual const GameSpecificSave* GetSave() const = 0;

    engine::DateTime LastReviewTime;                 // UTC once set
    engine::DateTime LastPushAskTime;
    engine::DateTime InstallTime;                    // UTC
    engine::DateTime InstalledInternetTime;          // local once set; MinValue until then
    std::optional<std::string> LastReviewedVersion;  // null until the rating prompt is accepted
    bool ShowAds = true;
    std::optional<std::string> ABTestPanel = DEFAULT_PANEL;
    std::optional<std::string> joinedABTestPanel = DEFAULT_PANEL;
    bool SoundActive = true;
    bool MusicActive = true;
    int32_t RewardedAdSeen = 0;
    double dolEstLTV = 0.0;

protected:
    GenericSaveBase(const GenericSaveBase&) = default;
    GenericSaveBase(GenericSaveBase&&) = default;
    GenericSaveBase& operator=(const GenericSaveBase&) = default;
    GenericSaveBase& operator=(GenericSaveBase&&) = default;
};

}  // namespace Nivra
