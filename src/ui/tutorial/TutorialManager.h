#pragma once
// Owns the tutorial zones under it and the clip pop-up: gives the zones their
// order at each level generation, prepares a step's clip ahead of time and
// shows the prepared clip when a zone (or a new obstacle) asks.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class TutoZone;
class TutoPopUp;
class CharacterSkinObject;
class RampSkinObject;

class TutorialManager : public engine::Component {
public:
    using AfterVideoDelegate = std::function<void()>;
    static TutorialManager* Instance();

    std::vector<engine::Handle<TutoZone>> TutoZones;
    engine::Handle<Nivra::TutoPopUp> TutoPopUp;
    int _lastTutoEncountered = -1;
    bool TutoFinished = false;

    // The zone entered last; none before any.
    TutoZone* CurrentTutoZone() const;
    void Reset(bool tutoLevel);
    void PrepareVideo(int tutoIndex);
    // The clip argument is not used: the pop-up shows the clip prepared last.
    void ShowVideo(const std::string& clip, bool afterFail, AfterVideoDelegate callback);
    // Also tells the drawing, which lets ramps be drawn anywhere once over.
    void SetTutoFinished(bool finished);

    const CharacterSkinObject* GetCharacterSkinByName(const std::string& name) const;
    const RampSkinObject* GetRampSkinByName(const std::string& name) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Nivra
