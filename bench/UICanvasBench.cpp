// Cost of the interface per frame, drawing into a draw list without a window:
// a canvas of 500 elements (buttons with pictures and labels) routing a
// moving pointer; and a grid of 200 cells in a masked scroll view dragged up
// and down for 600 frames. Watch them when changing the canvas walk, rect
// placement, layouts or the text layout cache.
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
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPainter.h"

namespace {

using namespace engine;
using namespace engine::ui;

// 100 buttons of 5 elements each: the button image, its shadowed label, an icon and a badge with a count.
constexpr int kButtons = 100;

// The caller gets a plain pointer and doesn't delete it; the benchmark clears up through
// SceneManager::ResetForTests.
Canvas* BuildCanvas() {
    auto* go = GameObject::Create("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    for (int i = 0; i < kButtons; ++i) {
        GameObject* b = CreateUIObject("Button" + std::to_string(i), go->transform());
        RectOf(b)->SetSizeDelta({200, 120});
        // Ten columns and ten rows, by remainder and whole-number division: button 37 is in column
        // 7, row 3, at (250, -330). The columns are 100 apart but the buttons 200 wide, so
        // neighbours overlap and the pointer often has more than one button under it.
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
        // Both anchors at (1, 1) tie the badge to that corner of its button rather than to the
        // middle.
        RectOf(badge)->SetAnchors({1, 1}, {1, 1});
        RectOf(badge)->SetSizeDelta({50, 50});
        badge->AddComponent<Image>()->SetSprite(ArtKit::Get("circle"));
        GameObject* count = CreateUIObject("Count", badge->transform());
        RectOf(count)->Stretch();
        // Counts run from 1 to 9, so each stays a single digit.
        count->AddComponent<Text>()->SetText(std::to_string(i % 9 + 1));
    }
    return canvas;
}

// Each pass is one frame in a fixed order: pointer sample, input, canvas refresh, event routing,
// drawing. Routing comes after the refresh so that it works on the current layout. The scene is
// built before the loop and isn't timed.
void BM_Canvas500RouteAndDraw(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Warning);
    // The library may call this function several times while it settles the number of passes, so
    // each call starts from an empty scene and fresh input.
    SceneManager::ResetForTests();
    Input::Reset();
    Screen::SetSize(1080, 1920);
    Canvas* canvas = BuildCanvas();
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // The finger sweeps the screen, pressing now and then.
        const float t = static_cast<float>(frame % 240) / 240.0f;
        // The pointer is down for 5 of every 30 frames and crosses the screen in 240, which makes
        // eight presses per sweep. At frame 120, t is 0.5 and the pointer is at (540, 950).
        Input::FeedPointer(frame % 30 < 5, {100 + t * 880, 200 + t * 1500});
        Input::BeginFrame();
        Canvas::RefreshAll();
        EventSystem::Process();
        // The list is reused by all passes; without this the commands of earlier frames would pile
        // up in it.
        list.Clear();
        ScreenPainter screen(list, 1920);
        UIPainter painter(&screen);
        canvas->Draw(painter);
        benchmark::DoNotOptimize(painter.drawCalls());
        ++frame;
    }
    state.counters["elements"] = kButtons * 5;
    // Read after the loop, so it is the count of the last frame drawn, not a sum or an average.
    state.counters["draws"] = static_cast<double>(canvas->lastDrawCalls());
    SceneManager::ResetForTests();
}
BENCHMARK(BM_Canvas500RouteAndDraw)->Unit(benchmark::kMicrosecond);

// 200 cells of a picture and a label in a four-column grid, in a vertical scroll view.
void BM_ScrollGrid200Dragged600Frames(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Warning);
    SceneManager::ResetForTests();
    Input::Reset();
    Screen::SetSize(1080, 1920);
    auto* go = GameObject::Create("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    GameObject* view = CreateUIObject("Viewport", go->transform());
    RectOf(view)->SetSizeDelta({900, 1400});
    view->AddComponent<Image>()->SetSprite(ArtKit::Get("panel"));
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = CreateUIObject("Content", view->transform());
    // The content spans the width of the viewport and hangs from its top edge. With the pivot at
    // the top as well, added height extends it downwards and the first row stays in place.
    RectOf(content)->SetAnchors({0, 1}, {1, 1});
    RectOf(content)->SetPivot({0.5f, 1});
    RectOf(content)->SetSizeDelta({0, 100});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    // Four cells and three gaps take 4 * 210 + 3 * 10 = 870, which fits the 900 wide viewport. 200
    // cells make 50 rows, or 50 * 240 + 49 * 10 = 12,490 in height, far more than the 1,400 in
    // view.
    grid->cellSize = {210, 240};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    // Takes the height from the grid. Left at the starting height of 100, the content would be
    // shorter than the viewport and leave nothing to scroll through.
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 200; ++i) {
        GameObject* cell = CreateUIObject("Cell", content->transform());
        cell->AddComponent<Image>()->SetSprite(ArtKit::Get("panel"));
        cell->GetComponent<Image>()->type = ImageType::Sliced;
        cell->AddComponent<Button>();
        GameObject* label = CreateUIObject("Label", cell->transform());
        RectOf(label)->Stretch();
        label->AddComponent<Text>()->SetText(std::to_string(i * 50));
    }
    scroll->content = RectOf(content);
    DrawList list;
    for (auto _ : state) {
        // One benchmark pass is all 600 frames: ten cycles of 60, alternating in direction.
        for (int f = 0; f < 600; ++f) {
            // Press, drag 40 frames up or down, release, glide 20 frames.
            const int phase = f % 60;
            // Even cycles move up from 400 in steps of 25, odd ones come down from 1400: frame 10
            // gives 650, frame 70 gives 1150. Past phase 40 the value would leave that range, so
            // the released pointer is fed 400 instead.
            const float y = 400 + (f / 60 % 2 == 0 ? phase : 40 - phase) * 25.0f;
            Input::FeedPointer(phase < 40, {540, phase < 40 ? y : 400});
            // A fixed step instead of the real clock keeps the glide the same on fast and slow
            // machines.
            Time::BeginFrame(1.0f / 60.0f);
            Input::BeginFrame();
            Canvas::RefreshAll();
            EventSystem::Process();
            // Ticked by hand, as no engine loop runs here; after the event routing, so that this
            // frame's drag is known, and before drawing, so that the movement shows.
            scroll->Tick(1.0f / 60.0f);
            list.Clear();
            ScreenPainter screen(list, 1920);
            UIPainter painter(&screen);
            canvas->Draw(painter);
            benchmark::DoNotOptimize(painter.drawCalls());
        }
    }
    // The library multiplies the 600 by the number of passes and divides by the time, which gives
    // frames per second: 5 passes in 10 seconds show as 300.
    state.counters["frames"] = benchmark::Counter(600, benchmark::Counter::kIsIterationInvariantRate);
    SceneManager::ResetForTests();
}
BENCHMARK(BM_ScrollGrid200Dragged600Frames)->Unit(benchmark::kMillisecond);

}  // namespace
