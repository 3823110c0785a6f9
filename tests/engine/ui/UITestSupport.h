#pragma once
// Shared set-up of the interface tests: a clean scene, a screen of a chosen
// size, a canvas with the portrait reference scaler, and a frame step that
// reads input and routes it the way the frame driver does.
#include <gtest/gtest.h>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::ResetForTests();
        Input::Reset();
        EventSystem::Reset();
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        SceneManager::ResetForTests();
        Input::Reset();
        EventSystem::Reset();
        Screen::ResetForTests();
    }

    Canvas* MakeCanvas(int sortingOrder = 0, bool scaler = true) {
        auto* go = GameObject::Create("Canvas");
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        if (scaler) go->AddComponent<CanvasScaler>();
        c->Refresh();
        return c;
    }

    // A coloured box at `pos` (anchored at the parent's centre) of `size`.
    static Image* Box(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        GameObject* go = CreateUIObject(name, parent);
        RectOf(go)->SetSizeDelta(size);
        RectOf(go)->SetAnchoredPosition(pos);
        return go->AddComponent<Image>();
    }

    // One frame of input and routing, as the frame driver runs it.
    static void Frame() {
        Time::BeginFrame(1.0f / 60.0f);
        Input::BeginFrame();
        Canvas::RefreshAll();
        EventSystem::Process();
    }
    // Press at `a`, move to `b` in `steps` frames, release there.
    static void Gesture(Vector2 a, Vector2 b, int steps = 1) {
        Input::FeedPointer(true, a);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::FeedPointer(true, a + (b - a) * (static_cast<float>(i) / steps));
            Frame();
        }
        Input::FeedPointer(false, b);
        Frame();
    }
    static void Tap(Vector2 p) { Gesture(p, p, 0); }
};

}  // namespace uitest
