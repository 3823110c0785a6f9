#pragma once
// Chooses and applies a world's environment set: level pieces and decor
// authored with the reference set's materials take the set's, the decor
// blocks become the set's, sky objects are added and the sky and fog change.
// World w uses set w mod the number of sets.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/Environment.h"

namespace Nivra {

class EnvironmentsManager : public engine::Component {
public:
    static constexpr const char* kEnvironmentIdKey = "EnvironmentID";

    static EnvironmentsManager* Instance() { return s_instance; }

    std::shared_ptr<Environment> ReferenceSet;
    std::vector<std::shared_ptr<Environment>> Sets;
    int CurrentIndex = 0;
    // Linear fog distances from the camera while a set is applied.
    float FogStart = 100;
    float FogEnd = 900;

    void SetEnvironment(int idx, std::shared_ptr<Environment> overrideEnv);
    void SetEnvironment(const std::shared_ptr<Environment>& set);
    void ReorderSets(const std::string& newOrder);
    // The set applied last (by index or override); none before the first.
    const std::shared_ptr<Environment>& Applied() const { return _applied; }

protected:
    void Awake() override { s_instance = this; }
    void OnDestroy() override {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    void ResolveReferenceFromLevel();
    static inline EnvironmentsManager* s_instance = nullptr;
    std::map<engine::Material*, std::shared_ptr<engine::Material>> _materialMap;
    std::shared_ptr<Environment> _applied;
};

}  // namespace Nivra
