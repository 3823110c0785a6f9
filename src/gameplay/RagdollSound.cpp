/*
 * Plays the fall sound when a ragdoll part hits something; comparing the squared speed with 1
 * drops impacts at speed 1 or below.
 */
#include "gameplay/RagdollSound.h"

#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

void RagdollSound::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.relativeVelocity.SqrMagnitude() <= 1) return;
    const float pitch = engine::Random::Range(0.8f, 1.2f);
    if (SimpleSoundManager* sounds = SimpleSoundManager::Instance()) sounds->PlayOnce(kSound, false, kVolume, pitch, kMinDelay);
}

}  // namespace Nivra
