/*
 * Turns the saved level index into a drawn map. Refresh computes a Place with PlaceOf, stores it,
 * and sets the level text, the pictures and the dot row from it. Show reveals the root before it
 * refreshes, while Close just hides it. ChooseAdequateLayout reads the stored place, so it has to
 * run after place_ is updated. The row then colours its own dots, with colours it looks up through
 * the UI controller.
 */
#include "ui/worldmap/WorldMap.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "gameplay/EnvironmentsManager.h"
#include "services/LocalizationManager.h"
#include "ui/UIController.h"
#include "ui/screens/ScreenArt.h"

namespace Nivra {

namespace {
// The colours of the map as the controller holds it when they are applied.
engine::Color PassedNow(engine::Color fallback) {
    // Looked up on each call, so a delayed callback uses the map's colour at that moment; the
    // fallback serves when there is no controller or map.
    UIController* ui = UIController::Instance();
    WorldMap* map = ui ? ui->WorldMap.Get() : nullptr;
    return map ? map->PassedColor : fallback;
}
engine::Color CurrentNow(engine::Color fallback) {
    UIController* ui = UIController::Instance();
    WorldMap* map = ui ? ui->WorldMap.Get() : nullptr;
    return map ? map->CurrentColor : fallback;
}
}  // namespace

// Dots before curMapIndex are passed, the one at it is current and later ones are white: index 2
// in a row of five gives two passed, one current and two white.
void WorldmapLevelLayout::UpdateLevelImages(int curMapIndex, bool fromEnd) {
    const engine::Color passed(0.24f, 0.84f, 0.55f, 1), current(0.18f, 0.61f, 1.00f, 1);
    for (size_t i = 0; i < LevelsImages.size(); ++i) {
        engine::ui::Image* dot = LevelsImages[i].Get();
        if (!dot) continue;
        // Tweens left from an earlier refresh would go on writing over the colour and scale, so
        // those on the dot and its holder are stopped first.
        engine::DOKill(dot);
        engine::Transform* holder = dot->transform()->parent();
        if (holder) engine::DOKill(holder);
        const int index = static_cast<int>(i);
        if (index < curMapIndex) {
            dot->SetColor(PassedNow(passed));
        } else if (index == curMapIndex && !fromEnd) {
            dot->SetColor(CurrentNow(current));
        } else if (index == curMapIndex) {
            // The level just won turns from current to passed, with a little pop.
            dot->SetColor(CurrentNow(current));
            // The callback runs 0.3 s later, when the dot may be gone, so it keeps a handle and
            // checks it instead of holding the raw pointer.
            engine::Handle<engine::ui::Image> h(dot);
            engine::DelayedCalls::Main().Call(0.3f, [h, passed, current] {
                engine::ui::Image* d = h.Get();
                if (!d) return;
                engine::Transform* hold = d->transform()->parent();
                // Puts the holder back at full size so that the pop grows from 1.
                if (hold) hold->SetLocalScale({1, 1, 1});
                d->SetColor(CurrentNow(current));
                engine::DOColor(d, PassedNow(passed), 0.2f).SetUpdate(true);
                if (!hold) return;
                engine::DOScale(hold, 1.1f, 0.2f).SetUpdate(true);
                engine::Handle<engine::Transform> th(hold);
                // Shrinks the holder once the growth is over: 0.3 s wait, 0.2 s up to 1.1 with the
                // colour change, 0.2 s back, so the pop ends about 0.7 s after the refresh.
                engine::DelayedCalls::Main().Call(0.2f, [th] {
                    if (engine::Transform* t = th.Get()) engine::DOScale(t, 1.0f, 0.2f).SetUpdate(true);
                }, true, hold->Life());
            }, true, dot->Life());
        } else {
            dot->SetColor(engine::Color::white());
        }
    }
}

// Pure arithmetic, with no scene access. Level index 13 with worlds of 5, 4 sets and fromEnd false
// gives world 2, dot 3 and next world 3; with fromEnd true it is level 12, so dot 2.
WorldMap::Place WorldMap::PlaceOf(int levelIdx, int miniWorldSize, int setCount, bool fromEnd) {
    Place p;
    p.shownLevel = fromEnd ? std::max(0, levelIdx - 1) : std::max(0, levelIdx);
    p.rowSize = std::clamp(miniWorldSize, kMinWorldSize, kMaxWorldSize);
    const int worldIndex = miniWorldSize >= 1 ? p.shownLevel / miniWorldSize : 0;
    const int inWorld = miniWorldSize >= 1 ? p.shownLevel % miniWorldSize : p.shownLevel;
    // A world larger than the longest row keeps its extra levels on the last dot: size 8 and level
    // 7 use the row of 6 and dot 5.
    p.position = std::min(inWorld, p.rowSize - 1);
    // At least one set, so the two remainders below cannot divide by zero.
    const int sets = std::max(1, setCount);
    p.world = worldIndex % sets;
    // Wraps after the last set: with 4 sets, world 3 is followed by world 0.
    p.nextWorld = (p.world + 1) % sets;
    return p;
}

bool WorldMap::IsShown() const {
    const engine::GameObject* root = VisualRoot.Get();
    // The root's own active flag decides when there is a root; shown_ is the answer without one.
    return root ? root->activeSelf() : shown_;
}

void WorldMap::Show(bool fromEnd) {
    shown_ = true;
    if (engine::GameObject* root = VisualRoot.Get()) {
        root->SetActive(true);
        root->transform()->SetLocalScale({1, 0.5f, 1});
        engine::DOScale(root->transform(), engine::Vector3(1, 1, 1), 0.1f);
    }
    Refresh(fromEnd);
}

void WorldMap::Close() {
    shown_ = false;
    if (engine::GameObject* root = VisualRoot.Get()) root->SetActive(false);
}

WorldmapLevelLayout* WorldMap::ChooseAdequateLayout() {
    WorldmapLevelLayout* rows[] = {LayoutFor3Levels.Get(), LayoutFor4Levels.Get(), LayoutFor5Levels.Get(),
                                   LayoutFor6Levels.Get()};
    // Hides the rows first, so one left from another world size does not stay visible beside the
    // chosen one.
    for (WorldmapLevelLayout* row : rows)
        if (row) row->gameObject()->SetActive(false);
    // PlaceOf clamps rowSize to 3..6, which keeps this index in 0..3; the array has to stay in
    // order of size.
    WorldmapLevelLayout* chosen = rows[place_.rowSize - kMinWorldSize];
    if (chosen) chosen->gameObject()->SetActive(true);
    return chosen;
}

void WorldMap::Refresh(bool fromEnd) {
    const NivraSave* save = GameController::GameSave();
    const GameController* game = GameController::Instance();
    const EnvironmentsManager* env = EnvironmentsManager::Instance();
    const int setCount = env ? static_cast<int>(env->Sets.size()) : 0;
    // Without a controller the size is -1, which PlaceOf treats as a single world drawn with the
    // row of 3.
    const int size = game ? game->MiniWorldSize : -1;
    if (size < kMinWorldSize || size > kMaxWorldSize) {
        // Remembers the last size warned about, so repeated refreshes with the same bad size do
        // not fill the log.
        static int warnedFor = 0;
        if (warnedFor != size) {
            warnedFor = size;
            engine::Log::Warning("WorldMap> MiniWorldSize " + std::to_string(size) + " has no dot row; the row of " +
                                 std::to_string(std::clamp(size, kMinWorldSize, kMaxWorldSize)) + " is shown");
        }
    }
    place_ = PlaceOf(save ? save->LevelIdx : 0, size, setCount, fromEnd);
    // The number shown is 1-based, and widening before the addition avoids int overflow at the
    // largest index.
    if (engine::ui::Text* text = LevelText.Get())
        text->SetText(LocalizationManager::FormatText("LevelX", {std::to_string(static_cast<long long>(place_.shownLevel) + 1)}));
    if (engine::ui::Image* outline = NextWorldPictoOutline.Get()) outline->SetColor(engine::Color(0, 0, 0, 0));
    if (env && setCount > 0) {
        // Both indexes are remainders by setCount, so they stay inside Sets.
        auto current = ScreenArt::WorldPicture(env->Sets[static_cast<size_t>(place_.world)].get());
        auto next = ScreenArt::WorldPicture(env->Sets[static_cast<size_t>(place_.nextWorld)].get());
        if (engine::ui::Image* image = CurrentWorldPicto.Get()) image->SetSprite(current);
        if (engine::ui::Image* image = NewWorldScreenPicto.Get()) image->SetSprite(current);
        if (engine::ui::Image* image = NextWorldPicto.Get()) image->SetSprite(next);
    }
    if (WorldmapLevelLayout* row = ChooseAdequateLayout()) row->UpdateLevelImages(place_.position, fromEnd);
}

}  // namespace Nivra
