#pragma once
// Base of a game's progress record, the object under the save root's "GameSave".

namespace Nivra {

class GameSpecificSave {
public:
    virtual ~GameSpecificSave() = default;

    // Level count the ad pacing measures between interstitials. Computed, never stored.
    virtual int LevelForAds() const { return 0; }
};

}  // namespace Nivra
