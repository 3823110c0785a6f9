#pragma once
// Lays an endless ground plane and a row of large decor blocks behind the
// course, and leap-frogs the blocks ahead of the camera as it moves right:
// the first block of the list is watched; once the camera passes it by
// kLeapDistance the list is reversed and that block jumps kLeapStep ahead.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class DecorBuilder : public engine::Component {
public:
    static constexpr float kLeapDistance = 400;
    static constexpr float kLeapStep = 1500;

    static DecorBuilder* Instance() { return s_instance; }

    engine::Handle<engine::GameObject> DecorPrefab;
    engine::Handle<engine::GameObject> InfiniteGroundPlane;

    void CreateDecor();
    void ReplaceInstances(const engine::GameObject* decorPrefab);
    // One leap-frog check against `cameraX` (Update uses the camera rig's x).
    void UpdateDecor(float cameraX);
    void UpdateDecor();
    void AddDecor();
    const std::vector<engine::Handle<engine::GameObject>>& Blocks() const { return _blocks; }

protected:
    void Awake() override { s_instance = this; }
    void OnDestroy() override {
        if (s_instance == this) s_instance = nullptr;
    }
    void Update() override { UpdateDecor(); }

private:
    engine::GameObject* Copy(const engine::GameObject* prefab, engine::Vector3 position, engine::Quaternion rotation);
    static inline DecorBuilder* s_instance = nullptr;
    std::vector<engine::Handle<engine::GameObject>> _blocks;
};

}  // namespace Nivra
