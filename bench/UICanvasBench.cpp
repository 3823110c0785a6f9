// Cost of the interface per frame: a canvas of 500 elements (panels of
// buttons with pictures and labels), routing a moving pointer and drawing
// into a draw list without a window. Watch it when changing the canvas walk,
// rect placement or the text layout cache.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenPainter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPainter.h"

namespace {

using namespace engine;
using namespace engine::ui;

// 100 buttons of 5 elements each: the button image, its shadowed label, an icon and a badge with a count.
constexpr int kButtons = 100;

Canvas* BuildCanvas() {
    auto* go = GameObject::Create("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    for (int i = 0; i < kButtons; ++i) {
        GameObject* b = CreateUIObject("Button" + std::to_string(i), go->transform());
        RectOf(b)->SetSizeDelta({200, 120});
        RectOf(b)->SetAnchoredPosition({-450.0f + (i % 10) * 100, -900.0f + (i / 10) * 190});
        b->AddComponent<Image>()->SetSprite(ArtKit::Get("pill"));
        b->GetComponent<Image>()->type = ImageType::Sliced;
        b->AddComponent<Button>();
        GameObject* label = CreateUIObject("Label", b->transform());
        RectOf(label)->Stretch();
        label->AddComponent<Text>()->SetText("Item " + std::to_string(i));
        label->AddComponent<Shadow>();
        GameObject* icon = CreateUIObject("Icon", b->transform());
        RectOf(icon)->SetSizeDelta({60, 60});
        icon->AddComponent<Image>()->SetSprite(ArtKit::Get("coin"));
        GameObject* badge = CreateUIObject("Badge", b->transform());
        RectOf(badge)->SetAnchors({1, 1}, {1, 1});
        RectOf(badge)->SetSizeDelta({50, 50});
        badge->AddComponent<Image>()->SetSprite(ArtKit::Get("circle"));
        GameObject* count = CreateUIObject("Count", badge->transform());
        RectOf(count)->Stretch();
        count->AddComponent<Text>()->SetText(std::to_string(i % 9 + 1));
    }
    return canvas;
}

void BM_Canvas500RouteAndDraw(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Warning);
    SceneManager::ResetForTests();
    Input::Reset();
    Screen::SetSize(1080, 1920);
    Canvas* canvas = BuildCanvas();
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // The finger sweeps the screen, pressing now and then.
        const float t = static_cast<float>(frame % 240) / 240.0f;
        Input::FeedPointer(frame % 30 < 5, {100 + t * 880, 200 + t * 1500});
        Input::BeginFrame();
        Canvas::RefreshAll();
        EventSystem::Process();
        list.Clear();
        ScreenPainter screen(list, 1920);
        UIPainter painter(&screen);
        canvas->Draw(painter);
        benchmark::DoNotOptimize(painter.drawCalls());
        ++frame;
    }
    state.counters["elements"] = kButtons * 5;
    state.counters["draws"] = static_cast<double>(canvas->lastDrawCalls());
    SceneManager::ResetForTests();
}
BENCHMARK(BM_Canvas500RouteAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
