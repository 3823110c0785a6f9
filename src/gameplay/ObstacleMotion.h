#pragma once
// Small pieces the moving obstacles share: an angle tween kept in a field of
// the obstacle (so a turn never goes through a quaternion the short way
// round, and pausing keeps it), the colour tween of a renderer's own
// material, the ramps within reach of a point, and the checks that gate their
// sounds.
#include <functional>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Tween.h"

namespace engine {
class Collider2D;
class GameObject;
class Renderer;
}  // namespace engine

namespace Nivra {

// Tweens `angle` (degrees) to `to`; `apply` gets every new value. The tween
// is tied to `tie`, whose owner must hold `angle`.
engine::Tween TweenAngle(float& angle, float to, float duration, std::function<void(float)> apply,
                         const void* target, engine::LifeToken tie);
// Tweens the renderer's own material colour (so no other renderer changes),
// replacing a colour tween still running on it.
engine::Tween TweenRendererColor(engine::Renderer* renderer, engine::Color to, float duration,
                                 engine::LifeToken tie);
// The material colour the renderer draws with now (white without one).
engine::Color RendererColor(const engine::Renderer* renderer);
// Ramp colliders (layer "Ramp") overlapping a circle around `centre` in the
// 2D world, leaving out ramps already being destroyed.
std::vector<engine::Collider2D*> RampCollidersAround(engine::Vector3 centre, float radius);
// A level is being played.
bool LevelIsPlaying();
// Active, its first mesh renderer drawn last frame, and the level playing:
// the cell may make itself heard.
bool AudibleCell(const engine::GameObject* cell);
// Through the sound manager, when there is one: every time, or at most once
// per `minDelay` game seconds.
void PlayObstacleSound(const char* name, float volume);
void PlayObstacleSoundOnce(const char* name, float volume, float pitch, float minDelay);

}  // namespace Nivra
