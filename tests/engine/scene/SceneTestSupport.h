#pragma once
// Shared helpers of the scene tests: a clean scene per test, one frame of the
// scene stages without the full frame driver, and a component that records
// every lifecycle call into a shared journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace scenetest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records "<object name>.<Callback>" for each lifecycle call.
class Recorder : public engine::Component {
public:
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::ResetForTests();
        Journal().clear();
    }
    void TearDown() override { engine::SceneManager::ResetForTests(); }

    engine::Scene& scene() { return engine::Scene::Active(); }

    // The scene's share of one frame, in the frame driver's order.
    void Frame() {
        scene().RunPendingStarts();
        scene().RunUpdate();
        scene().RunLateUpdate();
        scene().FlushDestroys();
    }

    Recorder* MakeRecorder(const std::string& label, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(label, parent);
        auto* r = go->AddComponent<Recorder>();
        return r;
    }

    std::vector<std::string> TakeJournal() {
        std::vector<std::string> j = Journal();
        Journal().clear();
        return j;
    }
};

}  // namespace scenetest
