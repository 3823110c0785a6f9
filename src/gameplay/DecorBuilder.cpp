/*
 * Builds the ground and decor blocks as children of this component, then moves blocks ahead as the
 * camera advances. _blocks holds the blocks without the ground, and its order matters because only
 * the front entry is compared with the camera. CreateDecor fills the list, ReplaceInstances swaps
 * the blocks in place, and AddDecor reorders it on each leap.
 */
#include "gameplay/DecorBuilder.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "frame/GameManagerBase.h"
#include "gameplay/CameraRig.h"
#include "gameplay/EnvironmentsManager.h"

namespace Nivra {

using engine::Vector3;

engine::GameObject* DecorBuilder::Copy(const engine::GameObject* prefab, Vector3 position, engine::Quaternion rotation) {
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::GameObject::Instantiate(prefab, position, rotation, transform());
    // Activates the copy even when the prefab itself is kept inactive.
    if (go) go->SetActive(true);
    return go;
}

void DecorBuilder::CreateDecor() {
    _blocks.clear();
    // Loops over a copy of the child list, so changes to the hierarchy cannot disturb the
    // iteration.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children()))
        engine::Object::Destroy(child->gameObject());
    if (engine::GameObject* ground = Copy(InfiniteGroundPlane.Get(), {0, -500, 0}, engine::Quaternion::identity())) {
        EnvironmentsManager* env = EnvironmentsManager::Instance();
        if (env && !env->Sets.empty()) {
            // The index is clamped into the list: with 3 sets, an index of 7 picks set 2 and -1
            // picks set 0.
            const auto& set = env->Sets[static_cast<size_t>(std::clamp(env->CurrentIndex, 0, static_cast<int>(env->Sets.size()) - 1))];
            if (set && set->GroundPlane)
                for (auto* r : ground->GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetSharedMaterial(set->GroundPlane);
        }
    }
    const engine::GameObject* prefab = DecorPrefab.Get();
    if (!prefab) return;
    // The first entry, at x 0, is the one watched at the start.
    for (Vector3 p : {Vector3(0, -75, -1000), Vector3(-500, 0, 0), Vector3(250, 0, 0), Vector3(1000, 0, 0)})
        if (engine::GameObject* go = Copy(prefab, p, engine::Quaternion::identity())) _blocks.emplace_back(go);
}

void DecorBuilder::ReplaceInstances(const engine::GameObject* decorPrefab) {
    if (!decorPrefab) return;
    std::vector<engine::Handle<engine::GameObject>> next;
    // Walking backwards gives the new list the opposite order, so the former last block becomes
    // the watched one.
    for (auto it = _blocks.rbegin(); it != _blocks.rend(); ++it) {
        engine::GameObject* old = it->Get();
        if (!old) continue;
        // The pose is read before the old block is detached and destroyed, and the new copy takes
        // it over.
        const Vector3 p = old->transform()->position();
        const engine::Quaternion q = old->transform()->rotation();
        // Out of the way at once: the destroy itself lands at the frame's end.
        old->SetActive(false);
        old->transform()->SetParent(nullptr, true);
        engine::Object::Destroy(old);
        if (engine::GameObject* go = Copy(decorPrefab, p, q)) next.emplace_back(go);
    }
    _blocks = std::move(next);
}

void DecorBuilder::UpdateDecor() {
    if (!GameManagerBase::IsGameInitialized()) return;
    CameraRig* rig = CameraRig::Instance();
    if (!rig) return;
    UpdateDecor(rig->transform()->position().x);
}

void DecorBuilder::UpdateDecor(float cameraX) {
    if (_blocks.empty()) return;
    engine::GameObject* first = _blocks.front().Get();
    if (!first) return;
    // Example: the block at x 0 leaps once the camera is beyond 400 and lands at 1500. The
    // reversal then puts the block at x 1000 in front, which is due beyond 1400.
    if (cameraX > first->transform()->position().x + kLeapDistance) AddDecor();
}

void DecorBuilder::AddDecor() {
    if (_blocks.empty()) return;
    // Taken before the reversal, which moves this block to the back of the list.
    engine::GameObject* taken = _blocks.front().Get();
    std::reverse(_blocks.begin(), _blocks.end());
    if (!taken) return;
    const Vector3 p = taken->transform()->position();
    // Only x carries over; y and z become 0, so the first block loses its starting offsets of -75
    // and -1000 here.
    taken->transform()->SetPosition(Vector3(p.x + kLeapStep, 0, 0));
}

}  // namespace Nivra
