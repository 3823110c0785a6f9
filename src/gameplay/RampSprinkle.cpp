/*
 * Pops a decoration in and later removes it with scale and move tweens. Show sets a flattened
 * start scale before activating the object, so it is not seen at full size first.
 */
#include "gameplay/RampSprinkle.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TweenShortcuts.h"

namespace Nivra {

using engine::Vector3;

Vector3 RampSprinkle::LerpScale(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

void RampSprinkle::Show() {
    const float r = engine::Random::Range(0.0f, 1.0f);
    // Squaring r favours small pieces: r = 0.5 gives t = 0.25 and a target of (0.1125, 0.175,
    // 0.1125).
    const Vector3 target = LerpScale({0.1f, 0.1f, 0.1f}, {0.15f, 0.4f, 0.15f}, r * r);
    engine::Transform* t = transform();
    t->SetLocalScale(Vector3(0.5f * target.x, 0.1f * target.y, 0.5f * target.z));
    gameObject()->SetActive(true);
    engine::DOScale(t, target, engine::Random::Range(0.5f, 1.5f)).SetEase(engine::Ease::OutQuad);
}

void RampSprinkle::Drop() {
    engine::GameObject* go = gameObject();
    // An object that is not active has nothing to animate, so it goes at once.
    if (!go->activeSelf()) {
        engine::Object::Destroy(go);
        return;
    }
    engine::Transform* t = transform();
    engine::DOMoveY(t, t->position().y - 50, 2).SetEase(engine::Ease::InQuad);
    engine::DOScale(t, 0.1f, 2).SetEase(engine::Ease::InQuad).OnComplete([h = engine::Handle<engine::GameObject>(go)] {
        engine::Object::Destroy(h.Get());
    });
}

}  // namespace Nivra
