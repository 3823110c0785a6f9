/*
 * Runs a repeating chain of delayed calls: StartCycle waits, Blink flashes the sprites, and Flip
 * moves the cell, turns the spikes and starts the next cycle in the other direction.
 */
#include "gameplay/InversionSpikeChunk.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Ease.h"
#include "engine/time/TweenShortcuts.h"
#include "gameplay/ObstacleMotion.h"

namespace Nivra {

void InversionSpikeChunk::RemapReferences(const engine::CloneMap& map) {
    Chunk::RemapReferences(map);
    for (auto& sprite : InversionSprites) sprite = map.Remap(sprite);
    InversionRoot = map.Remap(InversionRoot);
    InversionRootBack = map.Remap(InversionRootBack);
}

void InversionSpikeChunk::Start() {
    if (engine::Transform* root = InversionRoot.Get()) _rootRest = root->localRotation();
    StartCycle(true);
}

void InversionSpikeChunk::StartCycle(bool down) {
    _down = down;
    // At the default timing of 5 this waits 4 s before the 1 s blink; below 1 the wait is clamped
    // to zero.
    const float wait = std::max(0.0f, InversionTiming - kBlinkSeconds);
    engine::DelayedCalls::Main().Call(wait, [this] { Blink(); }, false, Life());
}

void InversionSpikeChunk::Blink() {
    for (auto& sprite : InversionSprites)
        if (engine::Tween t = TweenRendererColor(sprite.Get(), engine::Color::white(), kBlinkSeconds / kBlinkHalves, Life());
            t.IsActive())
            t.SetEase(engine::Ease::Linear).SetLoops(kBlinkHalves, engine::LoopType::Yoyo);
    engine::DelayedCalls::Main().Call(kBlinkSeconds, [this] { Flip(); }, false, Life());
}

void InversionSpikeChunk::Flip() {
    if (AudibleCell(gameObject())) PlayObstacleSound("Toggle", kToggleVolume);
    engine::Transform* t = transform();
    // The target is taken from the current height. A shift lasts 0.1 s and flips are at least a
    // blink apart, so each starts from a settled position.
    const float y = t->localPosition().y + (_down ? -kShift : kShift);
    engine::DOLocalMoveY(t, y, kShiftSeconds).SetLink(Life());
    if (engine::Transform* root = InversionRoot.Get()) {
        engine::Handle<engine::Transform> spikes(root);
        const engine::Quaternion rest = _rootRest;
        TweenAngle(
            _flipAngle, kFlipDegrees * static_cast<float>(_flips + 1), kFlipSeconds,
            [spikes, rest](float a) {
                if (engine::Transform* s = spikes.Get()) s->SetLocalRotation(rest * engine::Quaternion::Euler(a, 0, 0));
            },
            root, Life())
            .SetEase(engine::Ease::OutBack);
    }
    // Raised after the tween took its target: the first flip aims at 180, the second at 360, so
    // the spikes keep turning the same way.
    ++_flips;
    StartCycle(!_down);
}

}  // namespace Nivra
