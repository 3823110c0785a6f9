/*
 * Grows a flat grass tuft up to a random size over 0.5 to 1.5 seconds.
 */
#include "gameplay/RampGrass.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TweenShortcuts.h"

namespace Nivra {

void RampGrass::Show() {
    const float r = engine::Random::Range(0.0f, 1.0f);
    // One r drives all three axes, so size varies along one line: r = 0.5 gives (0.15, 0.11,
    // 0.15).
    const engine::Vector3 target = LerpScale({0.13f, 0.1f, 0.13f}, {0.17f, 0.12f, 0.17f}, r);
    transform()->SetLocalScale(engine::Vector3(target.x, 0.02f, target.z));
    gameObject()->SetActive(true);
    engine::DOScale(transform(), target, engine::Random::Range(0.5f, 1.5f)).SetEase(engine::Ease::OutQuad);
}

}  // namespace Nivra
