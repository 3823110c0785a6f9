/*
 * Drives an obstacle back and forth with one tween per leg, where the end of a leg starts the
 * next. Start picks the axis and first leg, and OnLegEnded keeps the chain going and turns the
 * arrow when the direction changes. Update watches for a nearby ramp and calls Nivra, which pauses
 * the motion and changes the colours until UnNivra resumes it.
 */
#include "gameplay/MovingSpikeBall.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenShortcuts.h"
#include "gameplay/ObstacleMotion.h"

namespace Nivra {

// Points the handles at the clone's own parts; otherwise a copy would turn and recolour those of
// the object it was copied from.
void MovingSpikeBall::RemapReferences(const engine::CloneMap& map) {
    Direction = map.Remap(Direction);
    for (auto& spike : Spikes) spike = map.Remap(spike);
    Cylinder = map.Remap(Cylinder);
    Arrow = map.Remap(Arrow);
}

void MovingSpikeBall::Start() {
    // With neither axis set the ball stays put, so the arrow is hidden and no tween starts. With
    // both set, horizontal wins.
    if (!MovingHorizontaly && !MovingVerticaly) {
        if (engine::GameObject* arrow = Direction.Get()) arrow->SetActive(false);
        return;
    }
    const LegStep first = FirstLeg(MovingHorizontaly, engine::Random::value());
    if (MovingHorizontaly) {
        _goingLeft = first.flag;
        ChangeHorizontalDirection(first.leg == LegDirection::Left);
    } else {
        _goingDown = first.flag;
        ChangeVerticalDirection(first.leg == LegDirection::Up);
    }
    Go(first.leg);
}

void MovingSpikeBall::Update() {
    // The first ramp within reach stops it; that chance is used up.
    if (!CanNivra || RampCollidersAround(transform()->position(), kRampReach).empty()) return;
    // Cleared before the stop, so it happens once; UnNivra does not set it again, and a ball
    // resuming beside the same ramp is not caught anew.
    CanNivra = false;
    Nivra();
}

// Asked from outside, a leg replaces the one under way.
void MovingSpikeBall::GoLeft() { Restart(LegDirection::Left); }
void MovingSpikeBall::GoRight() { Restart(LegDirection::Right); }
void MovingSpikeBall::GoDown() { Restart(LegDirection::Down); }
void MovingSpikeBall::GoUp() { Restart(LegDirection::Up); }

void MovingSpikeBall::Restart(LegDirection leg) {
    // Two live tweens would both write the local position, so the old one goes first. Killing it
    // where it stands makes Go measure the new leg from the current position.
    _movingTween.Kill();
    Go(leg);
}

void MovingSpikeBall::Go(LegDirection leg) {
    _leg = leg;
    engine::Transform* t = transform();
    const engine::Vector3 end = t->localPosition() + LegOffset(leg, MoveAmount);
    // Linear easing keeps the speed constant within a leg. The link ties the tween to this
    // component's life, which matters because the completion callback holds a plain this.
    _movingTween = engine::DOLocalMove(t, end, MoveDuration).SetEase(engine::Ease::Linear).SetLink(Life());
    _movingTween.OnComplete([this] { OnLegEnded(); });
}

void MovingSpikeBall::OnLegEnded() {
    const bool horizontal = _leg == LegDirection::Left || _leg == LegDirection::Right;
    // Each axis has its own flag; the reference lets the result of NextLeg be written back to the
    // right one.
    bool& flag = horizontal ? _goingLeft : _goingDown;
    const LegStep next = NextLeg(_leg, flag);
    flag = next.flag;
    if (next.turn) {
        if (horizontal) ChangeHorizontalDirection(next.leg == LegDirection::Left);
        else ChangeVerticalDirection(next.leg == LegDirection::Up);
    }
    Go(next.leg);
}

void MovingSpikeBall::ChangeHorizontalDirection(bool left) { TurnArrow(left ? kArrowLeft : kArrowRight); }
void MovingSpikeBall::ChangeVerticalDirection(bool up) { TurnArrow(up ? kArrowUp : kArrowDown); }

void MovingSpikeBall::TurnArrow(float angle) {
    engine::GameObject* direction = Direction.Get();
    if (!direction) return;
    // The callback runs on later frames, so it keeps a handle and checks it each time instead of
    // holding a raw pointer.
    engine::Handle<engine::Transform> arrow(direction->transform());
    _rotateTween.Kill();
    _rotateTween = TweenAngle(
                       _arrowAngle, angle, kArrowTurnSeconds,
                       [arrow](float a) {
                           if (engine::Transform* t = arrow.Get()) t->SetLocalRotation(engine::Quaternion::Euler(0, 0, a));
                       },
                       direction->transform(), Life())
                       .SetEase(engine::Ease::OutBack);
}

void MovingSpikeBall::TweenColors(engine::Color spike, engine::Color cylinder, engine::Color arrow, float seconds) {
    for (auto& s : Spikes) TweenRendererColor(s.Get(), spike, seconds, Life());
    TweenRendererColor(Cylinder.Get(), cylinder, seconds, Life());
    TweenRendererColor(Arrow.Get(), arrow, seconds, Life());
}

void MovingSpikeBall::Nivra() {
    _stopped = true;
    // Paused, not killed, so the leg keeps its progress and its completion callback: stopped
    // halfway through a 2 second leg, it has 1 second left after UnNivra.
    _movingTween.Pause();
    _rotateTween.Pause();
    TweenColors(SpikeNivraColor, CylinderNivraColor, ArrowNivraColor, NivraDuration);
    PlayObstacleSound("NivraGPE", kNivraVolume);
}

void MovingSpikeBall::UnNivra() {
    // Without a stop to undo, the colours and tweens are left alone.
    if (!_stopped) return;
    _stopped = false;
    _movingTween.Play();
    _rotateTween.Play();
    TweenColors(SpikeBaseColor, CylinderBaseColor, ArrowBaseColor, kUnNivraSeconds);
}

}  // namespace Nivra
