/*
 * Assembles a key from stretched cubes. The root object carries the Key component and the trigger,
 * while a Look child holds the visible bars, which share one gold material.
 */
#include "gameplay/KeyLook.h"

#include <memory>

#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Transform.h"
#include "gameplay/Key.h"

namespace Nivra {

namespace {

// The cube has side 1, so `size` is the bar's full extent in the parent's space and `at` is its
// centre.
void Block(engine::Transform* parent, const char* name, engine::Vector3 at, engine::Vector3 size, float rollDegrees,
           const std::shared_ptr<engine::Material>& material) {
    auto* part = engine::GameObject::Create(name, parent);
    part->transform()->SetLocalPosition(at);
    part->transform()->SetLocalEulerAngles({0, 0, rollDegrees});
    part->transform()->SetLocalScale(size);
    part->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Cube(1));
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

}  // namespace

engine::GameObject* KeyLook::BuildTemplate(engine::Transform* parent) {
    engine::GameObject* key = engine::GameObject::Create("Key", parent);
    // Switched off before the Key component is added, so the template is not active while it is
    // being put together.
    key->SetActive(false);
    key->AddComponent<Key>();
    auto* trigger = key->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(kTriggerRadius);
    trigger->SetIsTrigger(true);

    auto gold = std::make_shared<engine::Material>();
    gold->SetColor(engine::Color(1, 0.76f, 0.12f, 1));
    auto* look = engine::GameObject::Create("Look", key->transform());
    engine::Transform* root = look->transform();
    // The ring: four bars round a square hole, turned into a diamond.
    const float ring = 1.1f, bar = 0.3f, depth = 0.3f;
    auto* bow = engine::GameObject::Create("Bow", root);
    // Turned by 45 degrees, a 1.1 square reaches 0.778 from its centre. The centre lies at 1.3 -
    // 0.792 = 0.508, so the upper corner ends at about 1.286, just under the top.
    bow->transform()->SetLocalPosition({0, kHeight * 0.5f - ring * 0.72f, 0});
    bow->transform()->SetLocalEulerAngles({0, 0, 45});
    // This gives 0.4: the bars' outer edges lie at 0.55 and their inner edges at 0.25, leaving a
    // hole 0.5 wide.
    const float side = ring * 0.5f - bar * 0.5f;
    Block(bow->transform(), "Top", {0, side, 0}, {ring, bar, depth}, 0, gold);
    Block(bow->transform(), "Bottom", {0, -side, 0}, {ring, bar, depth}, 0, gold);
    Block(bow->transform(), "Left", {-side, 0, 0}, {bar, ring, depth}, 0, gold);
    Block(bow->transform(), "Right", {side, 0, 0}, {bar, ring, depth}, 0, gold);
    // The shaft down from the ring, and two teeth on its right.
    const float shaftTop = kHeight * 0.5f - ring * 1.35f;
    // The shaft runs from -0.185 down to -1.3, a length of 1.115; its top overlaps the ring's
    // lower corner at about -0.27.
    const float shaftLength = shaftTop + kHeight * 0.5f;
    Block(root, "Shaft", {0, shaftTop - shaftLength * 0.5f, 0}, {bar, shaftLength, depth}, 0, gold);
    // Both teeth start at x 0.075, inside the shaft, whose right edge is at 0.15.
    Block(root, "Tooth1", {0.3f, -kHeight * 0.5f + 0.15f, 0}, {0.45f, 0.3f, depth}, 0, gold);
    Block(root, "Tooth2", {0.25f, -kHeight * 0.5f + 0.6f, 0}, {0.35f, 0.25f, depth}, 0, gold);
    return key;
}

}  // namespace Nivra
