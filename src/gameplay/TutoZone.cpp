/*
 * Runs one tutorial step from entry to passing. The player's contact leads to Trigger, which makes
 * this the controller's current zone, hands its line to the drawing check, reports progress and
 * shows the clip or the line. LateUpdate then watches for the player passing the safe spot. The
 * _triggered and _validated flags make each half run once until Reset clears them, and the
 * tutorial manager's last index tells a retry from a new step.
 */
#include "gameplay/TutoZone.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "frame/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/TutoRampValidation.h"
#include "services/GameAnalytics.h"
#include "services/TrackingManager.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutoHand.h"
#include "ui/tutorial/TutorialManager.h"

namespace Nivra {

void TutoZone::Awake() {
    // World positions are taken once here, and transforms that are gone are skipped. Moving the
    // transforms later changes RampStart and RampEnd, but not the line shown or checked.
    _rampLinePoints.clear();
    for (const auto& t : RampLineTransforms)
        if (const engine::Transform* p = t.Get()) _rampLinePoints.push_back(p->position());
    LineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
}

// Points the handles of a cloned zone at the objects of its own copy, using the clone map.
void TutoZone::RemapReferences(const engine::CloneMap& map) {
    for (auto& t : RampLineTransforms) t = map.Remap(t);
    SafeSpot = map.Remap(SafeSpot);
    LineRenderer = map.Remap(LineRenderer);
}

engine::Vector3 TutoZone::RampStart() const {
    const engine::Transform* t = RampLineTransforms.empty() ? nullptr : RampLineTransforms.front().Get();
    return t ? t->position() : engine::Vector3();
}

engine::Vector3 TutoZone::RampEnd() const {
    const engine::Transform* t = RampLineTransforms.empty() ? nullptr : RampLineTransforms.back().Get();
    return t ? t->position() : engine::Vector3();
}

void TutoZone::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    // Looks up through the parents, so a collider on a child of the player counts as well.
    if (!other->gameObject()->GetComponentInParent<PlayerController>()) return;
    Trigger();
}

void TutoZone::Trigger() {
    if (_triggered) return;
    GameController* game = GameController::Instance();
    TutorialManager* manager = TutorialManager::Instance();
    // This comes before _triggered is set, so a failed entry can still succeed on a later contact.
    if (!game || !manager) {
        engine::Log::Warning("TutoZone> entered without a game controller or tutorial manager");
        return;
    }
    game->CurrentTutoZone = this;
    game->PreviousTutoZone = this;
    _triggered = true;
    // The zone's line as the drawing checks it.
    TutoRampLine line;
    if (!_rampLinePoints.empty()) line.P0 = _rampLinePoints[0];
    // With a single point the line has no length, and a strict zone then accepts no stroke, since
    // the angle test needs a length above 0.
    line.P1 = _rampLinePoints.size() > 1 ? _rampLinePoints[1] : line.P0;
    line.RequirePerfectDrawing = RequirePerfectDrawing;
    game->Drawing().CurrentTutoZone = line;

    // Must be read before the next line overwrites it. Entering the same index twice in a row
    // means the player failed and came back.
    const bool afterFail = manager->_lastTutoEncountered == Index;
    manager->_lastTutoEncountered = Index;
    const std::string step = "Tutorial:" + std::to_string(Index - 1);
    NivraSave* save = GameController::GameSave();
    if (afterFail) {
        GameAnalytics::NewDesignEvent(step + ":Failed");
    } else {
        // Index 0 has no step before it to report as passed. Entering zone 3 from another zone
        // reports index 2.
        if (Index > 0) {
            TrackingManager::LogAppEvent("tutoPassed", std::nullopt,
                                         TrackingManager::Dimensions{{"TutoIndex", std::to_string(Index - 1)}});
            // The start time is not renewed on a retry, so failed attempts count towards these
            // seconds. Without a save the time is 0.
            const float seconds =
                save ? static_cast<float>((engine::DateTime::Now() - save->CurrentTutoStart).TotalSeconds()) : 0;
            GameAnalytics::NewDesignEvent(step + ":Completed", seconds);
        }
        if (save) save->CurrentTutoStart = engine::DateTime::Now();
    }
    GameAnalytics::NewDesignEvent(step + ":Started", game->SessionLength());
    TrackingManager::LogAppEvent("tutoEnter", std::nullopt,
                                 TrackingManager::Dimensions{{"TutoIndex", std::to_string(Index)}});
    engine::Log::Info("TutoZone> zone " + std::to_string(Index) + " entered" + (afterFail ? " again" : ""));

    if (!Clip.empty()) {
        // The callback may run after the zone is destroyed, so it holds a handle and checks it
        // instead of keeping the raw pointer.
        engine::Handle<TutoZone> self(this);
        manager->ShowVideo(Clip, afterFail, [self] {
            if (TutoZone* z = self.Get()) z->ShowTutoUX();
        });
    } else {
        ShowTutoUX();
    }
}

// Shows the line and the drawing hand, either straight from Trigger or from the clip's callback. A
// missing renderer or UI is skipped.
void TutoZone::ShowTutoUX() {
    if (engine::LineRenderer* line = LineRenderer.Get()) {
        line->SetPositionCount(static_cast<int>(_rampLinePoints.size()));
        line->SetPositions(_rampLinePoints);
        line->SetEnabled(true);
    }
    if (UIController* ui = UIController::Instance()) ui->ShowTutoHand(true);
}

// Only hides the line and the hand; _validated is set by CheckPassed, not here.
void TutoZone::Validate() {
    if (engine::LineRenderer* line = LineRenderer.Get()) line->SetEnabled(false);
    if (UIController* ui = UIController::Instance()) ui->ShowTutoHand(false);
}

// Lets the zone be entered and passed again. The line, the hand and the controller's current zone
// are left as they are.
void TutoZone::Reset() {
    if (GameController* game = GameController::Instance()) game->PreviousTutoZone = nullptr;
    _triggered = false;
    _validated = false;
}

void TutoZone::LeaveAfterDeath() {
    if (engine::LineRenderer* line = LineRenderer.Get()) line->SetEnabled(false);
    if (TutoHand* hand = TutoHand::Instance()) hand->Hide();
    if (GameController* game = GameController::Instance()) {
        // Clears the controller and the drawing check only if this zone is still the current one,
        // so another zone's state is kept.
        if (game->CurrentTutoZone.Get() == this) {
            game->CurrentTutoZone = nullptr;
            game->Drawing().CurrentTutoZone.reset();
        }
    }
}

void TutoZone::LateUpdate() { CheckPassed(); }

void TutoZone::CheckPassed() {
    // Skips zones not yet entered and those already passed.
    if (!_triggered || _validated) return;
    GameController* game = GameController::Instance();
    const engine::Transform* safe = SafeSpot.Get();
    PlayerController* player = game ? game->playerReference.Get() : nullptr;
    if (!safe || !player) return;
    // The player must be strictly past the spot: with the spot at x = 40, 40 is not enough and
    // 40.1 is.
    if (player->transform()->position().x <= safe->position().x) return;
    if (TutorialManager* manager = TutorialManager::Instance()) {
        if (LastTuto)
            manager->SetTutoFinished(true);
        else
            manager->PrepareVideo(Index + 1);
    }
    // Set even without a tutorial manager, so the passing check does not repeat each frame.
    _validated = true;
    engine::Log::Info("TutoZone> zone " + std::to_string(Index) + " passed");
}

}  // namespace Nivra
