/*
 * Swaps a level's look by mapping reference materials to the chosen set's materials and rewriting
 * the material lists of active renderers through that map. The index overload saves the choice and
 * wraps it into Sets, then hands over to the overload that does the work. That one first fills the
 * gaps in ReferenceSet from live renderers, since the map is keyed by those exact material
 * objects, and only then changes decor, materials, sky and fog.
 */
#include "gameplay/EnvironmentsManager.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "frame/ExtensionMethods.h"
#include "gameplay/DecorBuilder.h"

namespace Nivra {

// An override is applied directly: neither the saved index nor CurrentIndex changes.
void EnvironmentsManager::SetEnvironment(int idx, std::shared_ptr<Environment> overrideEnv) {
    if (overrideEnv) {
        SetEnvironment(overrideEnv);
        return;
    }
    // The index is saved as given, before wrapping, and even when it is -1 or there are no sets to
    // apply.
    engine::PlayerPrefs::SetInt(kEnvironmentIdKey, idx);
    if (idx == -1 || Sets.empty()) return;
    const int n = static_cast<int>(Sets.size());
    // In C++ the remainder keeps the sign of idx, hence the second step: with 5 sets, -2 gives -2,
    // then 3, and 7 gives 2.
    CurrentIndex = ((idx % n) + n) % n;
    SetEnvironment(Sets[static_cast<size_t>(CurrentIndex)]);
}

void EnvironmentsManager::ResolveReferenceFromLevel() {
    // The level's blocks are authored with the shared "CubeTop" and "CubeSide"
    // materials of its content; the first live ones found are the reference.
    if (!ReferenceSet) ReferenceSet = std::make_shared<Environment>();
    // Entries already filled are kept, so later calls only add what is still absent. A swapped
    // renderer no longer carries its reference material, which makes the remembered pointer the
    // only key for it.
    for (engine::Renderer* r : engine::Renderer::All()) {
        std::shared_ptr<engine::Material> m = r->sharedMaterial();
        if (!m) continue;
        if (!ReferenceSet->CubeTop && m->name == "CubeTop") ReferenceSet->CubeTop = m;
        if (!ReferenceSet->CubeSide && m->name == "CubeSide") ReferenceSet->CubeSide = m;
        // Only names that at least one set replaces are recorded.
        for (const auto& set : Sets)
            if (set && set->LevelMaterials.count(m->name) && !ReferenceSet->LevelMaterials.count(m->name))
                ReferenceSet->LevelMaterials[m->name] = m;
    }
}

void EnvironmentsManager::SetEnvironment(const std::shared_ptr<Environment>& set) {
    if (!set) return;
    ResolveReferenceFromLevel();
    _materialMap.clear();
    // A null on either side leaves that material unmapped. The first mapping of a reference
    // material wins: if CubeTop and CubeSide were one object, CubeTop's replacement would stand
    // and the second would be logged.
    auto map = [&](const std::shared_ptr<engine::Material>& from, const std::shared_ptr<engine::Material>& to) {
        if (!from || !to) return;
        if (_materialMap.count(from.get())) {
            engine::Log::Error("EnvironmentsManager> the reference set repeats a material");
            return;
        }
        _materialMap[from.get()] = to;
    };
    map(ReferenceSet->Background, set->Background);
    map(ReferenceSet->GroundPlane, set->GroundPlane);
    map(ReferenceSet->CubeTop, set->CubeTop);
    map(ReferenceSet->CubeSide, set->CubeSide);
    for (const auto& [name, to] : set->LevelMaterials)
        if (auto it = ReferenceSet->LevelMaterials.find(name); it != ReferenceSet->LevelMaterials.end()) map(it->second, to);
    if (DecorBuilder* decor = DecorBuilder::Instance()) decor->ReplaceInstances(set->DecorPrefab.Get());
    // The loop walks a copy of the renderer list, so changes to the registry cannot invalidate the
    // iteration.
    for (engine::Renderer* r : std::vector<engine::Renderer*>(engine::Renderer::All())) {
        if (!r->isActiveAndEnabled()) continue;
        std::vector<std::shared_ptr<engine::Material>> mats = r->sharedMaterials();
        bool changed = false;
        // Each slot is looked up once by its old pointer, so with A mapped to B and B to C, a slot
        // holding A ends as B.
        for (auto& m : mats)
            if (auto it = _materialMap.find(m.get()); m && it != _materialMap.end()) {
                m = it->second;
                changed = true;
            }
        if (changed) r->SetSharedMaterials(std::move(mats));
    }
    if (engine::GameObject* sky = set->SkyPrefab.Get()) {
        DecorBuilder* decor = DecorBuilder::Instance();
        engine::GameObject* copy =
            engine::GameObject::Instantiate(sky, engine::Vector3::zero(), engine::Quaternion::identity(),
                                            decor ? decor->transform() : nullptr);
        if (copy) copy->SetActive(true);
    }
    engine::RenderSettings::skybox = set->Skybox;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = set->FogColor;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    engine::RenderSettings::fogStartDistance = FogStart;
    engine::RenderSettings::fogEndDistance = FogEnd;
    // A set without a skybox leaves the camera's clear flags as they were.
    if (engine::Camera* cam = engine::Camera::main(); cam && set->Skybox) cam->clearFlags = engine::CameraClearFlags::Skybox;
    _applied = set;
}

void EnvironmentsManager::ReorderSets(const std::string& newOrder) {
    if (newOrder.empty()) return;
    ExtensionMethods::Reorder(Sets, std::string_view(newOrder));
}

}  // namespace Nivra
