/*
 * Moves a platform up and down in an endless chain of tweens. Start picks the first leg at random,
 * Go runs it, and OnLegEnded asks for the next leg and calls Go again. _goingDown carries the leg
 * helpers' flag from one call to the next.
 */
#include "gameplay/UpDownFloorChunk.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/CloneMap.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenShortcuts.h"
#include "gameplay/ObstacleMotion.h"

namespace Nivra {

void UpDownFloorChunk::RemapReferences(const engine::CloneMap& map) {
    Chunk::RemapReferences(map);
    for (auto& arrow : Arrows) arrow = map.Remap(arrow);
}

void UpDownFloorChunk::Start() {
    const LegStep first = FirstLeg(false, engine::Random::value());
    _goingDown = first.flag;
    TurnArrows(first.leg == LegDirection::Up);
    Go(first.leg);
}

void UpDownFloorChunk::Go(LegDirection leg) {
    _leg = leg;
    engine::Transform* t = transform();
    // The target is measured from where the platform stands now, so a changed MoveAmount applies
    // from the next leg.
    const engine::Vector3 end = t->localPosition() + LegOffset(leg, MoveAmount);
    _movingTween = engine::DOLocalMove(t, end, MoveDuration).SetEase(engine::Ease::Linear).SetLink(Life());
    _movingTween.OnComplete([this] { OnLegEnded(); });
}

void UpDownFloorChunk::OnLegEnded() {
    if (_leg == LegDirection::Down) {
        // Down legs are counted even when the sound is not played.
        ++_downLegsEnded;
        if (AudibleCell(gameObject())) PlayObstacleSound("Toggle", kToggleVolume);
    }
    const LegStep next = NextLeg(_leg, _goingDown);
    _goingDown = next.flag;
    if (next.turn) TurnArrows(next.leg == LegDirection::Up);
    Go(next.leg);
}

void UpDownFloorChunk::TurnArrows(bool up) {
    if (Arrows.empty()) return;
    // The tween keeps its own copy of the handles, and arrows that are gone are skipped.
    std::vector<engine::Handle<engine::Transform>> arrows = Arrows;
    // Ends a turn still running, so two tweens do not write the angle together; the new one starts
    // from the current _arrowAngle.
    _rotateTween.Kill();
    _rotateTween = TweenAngle(
                       _arrowAngle, up ? kArrowUp : kArrowDown, kArrowTurnSeconds,
                       [arrows](float a) {
                           for (const auto& h : arrows)
                               if (engine::Transform* t = h.Get()) t->SetLocalRotation(engine::Quaternion::Euler(0, 0, a));
                       },
                       this, Life())
                       .SetEase(engine::Ease::OutBack);
}

}  // namespace Nivra
