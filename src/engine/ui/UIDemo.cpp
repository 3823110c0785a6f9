/*
 * Builds two sample windows from layout files and wires up their controls. Console commands call
 * the show and hide methods; a show method returns at once while its window is up, otherwise it
 * loads the layout, instantiates it under this component's transform and binds the named
 * references. The shop then gets its pages, items and dots in code, in numbers that follow from
 * the constants. Clicks and page turns come back through listeners, which update the counters and
 * the window.
 */
#include "engine/ui/UIDemo.h"

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITweens.h"

namespace engine::ui {

// The commands capture this and are registered with it as their owner, which lets OnDestroy take
// all four back in one call.
void UIDemo::Awake() {
    auto& console = DebugConsole::Main();
    console.Register("ShowUIDemo", this, [this] { Show(); });
    console.Register("HideUIDemo", this, [this] { Hide(); });
    console.Register("ShowUIShopDemo", this, [this] { ShowShop(); });
    console.Register("HideUIShopDemo", this, [this] { HideShop(); });
}

void UIDemo::OnDestroy() { DebugConsole::Main().UnregisterOwner(this); }

void UIDemo::Show() {
    if (panel_) return;
    auto layout = UILayout::Load(kLayout);
    if (!layout) return;
    UIInstance inst = layout->Instantiate(transform());
    if (!inst) return;
    panel_ = inst.root;
    clicks_ = 0;
    // A handle rather than a pointer, because the listener runs later and has to check that the
    // text still exists.
    Handle<Text> counter = inst.Get<Text>("Clicks");
    if (auto* play = inst.Get<Button>("Play"))
        play->onClick.Add([this, counter] {
            ++clicks_;
            Log::Info("UIDemo> Play clicked (" + std::to_string(clicks_) + ")");
            if (Text* t = counter.Get()) t->SetText("Clicks: " + std::to_string(clicks_));
        }, Life());
    if (auto* close = inst.Get<Button>("Close")) close->onClick.Add([this] { Hide(); }, Life());
    // Pops in: the panel grows from 80% as the whole fades in.
    auto* group = inst.root->AddComponent<CanvasGroup>();
    // The start values are set before the tweens begin. The fade acts on the root, the scaling
    // only on the object referenced as Panel, if the layout has one.
    group->SetAlpha(0);
    DOFade(group, 1, 0.2f).SetUpdate(true);
    if (GameObject* p = inst.Object("Panel")) {
        p->transform()->SetLocalScale({0.8f, 0.8f, 1});
        engine::DOScale(p->transform(), 1.0f, 0.25f).SetEase(Ease::OutBack).SetUpdate(true);
    }
    Log::Info("UIDemo> shown");
}

// Can be called with no panel open. Clearing the handle lets the next Show build a new panel,
// whose click count starts at 0.
void UIDemo::Hide() {
    if (GameObject* p = panel_.Get()) Object::Destroy(p);
    panel_ = nullptr;
}

namespace {
// Pictures and prices of the sample items: skins (hangers) in the rarity colours, and chests and gifts.
struct SampleItem {
    const char* icon;
    Color color;
};
// Nine entries, as many as kItemsPerPage, so each full page repeats the same pictures in the same
// order: item 10 uses entry 1, just as item 1 does.
const SampleItem kSamples[] = {
    {"hanger", Palette::Primary}, {"hanger", Palette::Purple}, {"chest", Color::white()},
    {"hanger", Palette::Pink},    {"gift", Color::white()},    {"hanger", Palette::Success},
    {"key", Color::white()},      {"hanger", Palette::Danger}, {"crown", Color::white()},
};
}  // namespace

void UIDemo::ShowShop() {
    if (shop_) return;
    auto layout = UILayout::Load(kShopLayout);
    auto itemLayout = UILayout::Load(kShopItemLayout);
    if (!layout || !itemLayout) return;
    UIInstance inst = layout->Instantiate(transform());
    if (!inst) return;
    // Stored before the checks below, so HideShop can remove the window even when filling it stops
    // early.
    shop_ = inst.root;
    pageChanges_ = 0;
    GameObject* pages = inst.Object("Pages");
    GameObject* dots = inst.Object("Dots");
    if (!pages || !dots) return;
    const Vector2 pageSize = RectOf(inst.Object("Viewport"))->sizeDelta();
    // Rounds up: (40 + 8) / 9 gives 5 pages, the last one holding the 4 items 36 to 39.
    const int pageCount = (kShopItems + kItemsPerPage - 1) / kItemsPerPage;
    for (int p = 0; p < pageCount; ++p) {
        GameObject* page = CreateUIObject("Page" + std::to_string(p), pages->transform());
        RectOf(page)->SetSizeDelta(pageSize);
        auto* grid = page->AddComponent<GridLayoutGroup>();
        // Three cells of 260 with two gaps of 16 take 812 across; three rows of 196 with two gaps
        // of 14 take 616 down.
        grid->cellSize = {260, 196};
        grid->spacing = {16, 14};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->childAlignment = TextAnchor::MiddleCenter;
        for (int i = p * kItemsPerPage; i < std::min(kShopItems, (p + 1) * kItemsPerPage); ++i) {
            UIInstance item = itemLayout->Instantiate(page->transform());
            item.root->SetName("Item" + std::to_string(i));
            const SampleItem& look = kSamples[i % std::size(kSamples)];
            if (auto* icon = item.Get<Image>("Icon")) {
                icon->SetSprite(ArtKit::Get(look.icon));
                icon->SetColor(look.color);
            }
            // The amounts run 250, 500, 750, 1000 and then start over.
            if (auto* amount = item.Get<Text>("Amount")) amount->SetText(std::to_string(250 * (1 + i % 4)));
            // The lock is off for items 0, 3, 6 and so on, and on for the two after each of them.
            if (GameObject* lock = item.Object("Lock")) lock->SetActive(i % 3 != 0);
        }
        GameObject* dot = CreateUIObject("Dot" + std::to_string(p), dots->transform());
        RectOf(dot)->SetSizeDelta({28, 28});
        dot->AddComponent<Image>()->SetSprite(ArtKit::Get("circle"));
    }
    // Has to follow the loop, as it colours only the dots that exist by then.
    PaintDots(dots, 0);
    Handle<GameObject> dotsHandle(dots);
    Handle<UIParticles> confetti = inst.Get<UIParticles>("Confetti");
    if (auto* scroll = inst.Get<ScrollRect>("Viewport"))
        scroll->onPageChanged.Add([this, dotsHandle, confetti](int page) {
            ++pageChanges_;
            Log::Info("UIDemo> shop page " + std::to_string(page));
            PaintDots(dotsHandle.Get(), page);
            if (UIParticles* fx = confetti.Get()) fx->Emit(24);
        }, Life());
    if (auto* close = inst.Get<Button>("Close")) close->onClick.Add([this] { HideShop(); }, Life());
    Log::Info("UIDemo> shop shown");
}

// Takes child i of the dots object as the dot of page i, so the order in which ShowShop creates
// them matters. A null is accepted because the page listener passes on whatever its handle still
// gives.
void UIDemo::PaintDots(GameObject* dots, int page) const {
    if (!dots) return;
    for (int i = 0; i < dots->transform()->childCount(); ++i)
        if (auto* image = dots->transform()->GetChild(i)->gameObject()->GetComponent<Image>())
            image->SetColor(i == page ? Palette::Primary : Palette::Locked);
}

void UIDemo::HideShop() {
    if (GameObject* s = shop_.Get()) Object::Destroy(s);
    shop_ = nullptr;
}

}  // namespace engine::ui
