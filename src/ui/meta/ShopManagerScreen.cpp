// The shop screen of the catalogue: opening and closing over the start
// screen, the two tabs, the strip of rarity panels with its dots and arrows,
// the buy and free-coins buttons and the preview ramp under the character.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "gameplay/CameraRig.h"
#include "gameplay/Chunk.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Ramp.h"
#include "gameplay/WorldBuilder.h"
#include "services/LocalizationManager.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/shop/Panel.h"
#include "ui/meta/shop/ShopPictos.h"
#include "ui/meta/shop/ShopScreenState.h"
#include "ui/meta/shop/Tab.h"
#include "ui/widgets/AdButton.h"
#include "ui/widgets/UIUtility.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra {

using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr float kHolderY = 60;
constexpr float kPanelMoveSeconds = 0.2f;
constexpr float kOpenRise = 300;
constexpr float kOpenSeconds = 0.4f;
// Half of kOpenSeconds: the shop counts as opened 0.2 s into the 0.4 s rise, not at its end.
constexpr float kOpenedDelay = 0.2f;
constexpr float kWiggleSeconds = 0.5f;
constexpr float kArrowGap = 42;

// Empties a holder so that new children can be added at once. It walks from the last child down
// because detaching one shifts the indices after it. Each child is hidden and detached before
// Destroy, so the holder has no old children on return, whenever Destroy takes effect.
void DestroyChildren(GameObject* go) {
    if (!go) return;
    engine::Transform* t = go->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) {
        GameObject* child = t->GetChild(i)->gameObject();
        child->SetActive(false);
        child->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
}

// Does nothing when the handle is empty, so callers can pass optional scene parts unchecked.
void SetShown(const engine::Handle<GameObject>& h, bool shown) {
    if (GameObject* go = h.Get()) go->SetActive(shown);
}

// Toggles the first chunk of the world: the opening sequence hides it and OnCloseButtonClicked
// brings it back.
void ShowStartChunk(bool shown) {
    WorldBuilder* builder = WorldBuilder::Instance();
    if (!builder) return;
    if (Chunk* chunk = builder->StartChunk().Get()) chunk->gameObject()->SetActive(shown);
}

}  // namespace

// Creates the screen state on first use. The getters below go through ScreenState() instead, which
// may be null, so merely asking a question creates nothing.
ShopScreenState& ShopManager::Screen() {
    if (!screen_) screen_ = std::make_shared<ShopScreenState>();
    return *screen_;
}

// Distance between the centres of two neighbouring panels. Open stores the first answer in the
// state, and from then on that stored value wins over the device choice, so building, placing and
// sliding the strip all use the same step.
float ShopManager::PanelSpacing() const {
    const ShopScreenState* s = ScreenState();
    if (s && s->spacing > 0) return s->spacing;
    const UIController* ui = UIController::Instance();
    return ui && ui->deviceType() == DeviceType::iPad ? iPadPanelSpacing : iPhonePanelSpacing;
}

// Without a state this is 0, which leaves no panel to the right and so keeps the right arrow
// hidden.
int ShopManager::HighestPanelIndex() const { return ScreenState() ? ScreenState()->highestPanel : 0; }

bool ShopManager::IsPanelMoving() const { return ScreenState() && ScreenState()->panelMove.IsActive(); }

Ramp* ShopManager::PreviewRamp() const {
    GameObject* go = ScreenState() ? ScreenState()->previewRamp.Get() : nullptr;
    return go ? go->GetComponent<Ramp>() : nullptr;
}

// The static empty vector gives callers a valid reference to loop over before the screen state
// exists.
const std::vector<engine::Handle<Tab>>& ShopManager::Tabs() const {
    static const std::vector<engine::Handle<Tab>> none;
    return ScreenState() ? ScreenState()->tabs : none;
}

const std::vector<engine::Handle<Panel>>& ShopManager::Panels() const {
    static const std::vector<engine::Handle<Panel>> none;
    return ScreenState() ? ScreenState()->panels : none;
}

// CurrentPanel is checked against the list because an empty page still has CurrentPanel 0: with no
// panels, 0 >= 0 holds and the result is null.
Panel* ShopManager::CurrentPanelObject() const {
    const auto& panels = Panels();
    if (CurrentPanel < 0 || CurrentPanel >= static_cast<int>(panels.size())) return nullptr;
    return panels[static_cast<size_t>(CurrentPanel)].Get();
}

// Builds the tabs in page order, since RefreshTabs matches a tab's position in the list with
// CurrentPage. If the holder or prefab is absent the list stays empty, and the next Open tries
// again.
void ShopManager::CreateTabs() {
    ShopScreenState& s = Screen();
    for (auto& tab : s.tabs)
        if (Tab* t = tab.Get()) engine::Object::Destroy(t->gameObject());
    s.tabs.clear();
    GameObject* holder = TabsHolder.Get();
    const GameObject* prefab = TabPrefab.Get();
    if (!holder || !prefab) return;
    const char* keys[2] = {"Characters", "Platform"};
    for (int page = 0; page < 2; ++page) {
        GameObject* copy = GameObject::Instantiate(prefab, holder->transform());
        if (!copy) continue;
        copy->SetActive(true);
        copy->SetName(std::string("Tab_") + keys[page]);
        copy->transform()->SetLocalScale({1, 1, 1});
        Tab* tab = copy->GetComponent<Tab>();
        if (!tab) continue;
        if (ui::Text* label = tab->TabName.Get()) label->SetText(LocalizationManager::Text(keys[page]));
        // The page number is captured by value, so each button keeps its own. A tab click opens
        // the first panel of its page without the opening rise.
        if (CustomButton* button = tab->Button.Get())
            Subscribe(button->OnButtonClicked, [this, page] { Open(page, 0, false); });
        s.tabs.emplace_back(tab);
    }
}

// Replaces the preview with a ramp in the equipped skin. Open calls it when there is no preview,
// and RefreshPanels when the equipped skin has changed.
void ShopManager::CreatePreviewRamp() {
    ShopScreenState& s = Screen();
    if (GameObject* old = s.previewRamp.Get()) engine::Object::Destroy(old);
    s.previewRamp = nullptr;
    GameController* game = GameController::Instance();
    if (!game) return;
    GameObject* go = GameObject::Create("ShopPreviewRamp");
    auto* ramp = go->AddComponent<Ramp>();
    // Shape and width are set ahead of Init, which is passed only the skin and flags.
    ramp->StartPos = engine::Vector3(0, 0, 0);
    ramp->EndPos = engine::Vector3(10, 1, 0);
    ramp->OverridedWidth = 3.5f;
    ramp->Init(game->Skin, 0, false, true, false, false, false);
    ramp->SpawnSprinkles();
    PlayerController* player = game->playerReference.Get();
    const float y = player ? player->transform()->position().y : 0.0f;
    // The ramp follows the player's height: with the player at y 2 it stands at y 1.2.
    go->transform()->SetPosition({-8, y - 0.8f, 0});
    if (engine::MeshRenderer* renderer = ramp->MeshRenderer.Get())
        if (auto mat = renderer->material()) {
            // As a finished drawn segment of the equipped look shows in play.
            mat->SetColor("_Color", game->Skin ? game->Skin->CompleteColor : engine::Color::white());
            mat->SetColor("_AddColor", engine::Color::black());
        }
    // The skin is kept along with the ramp so that RefreshPanels can tell by pointer comparison
    // whether the preview is out of date.
    s.previewRamp = go;
    s.previewSkin = game->Skin.get();
}

// Lays out one page: strip, arrows, one panel per skin list and one dot per panel. It drops the
// old panel handles but does not destroy their objects, so Open must empty PanelsHolder first. It
// also makes VisualRoot active, so any check for a closed shop has to come before it. Any index
// other than 1 builds the character page.
void ShopManager::BuildPage(int pageIndex) {
    ShopScreenState& s = Screen();
    s.panels.clear();
    GameObject* holder = PanelsHolder.Get();
    const GameObject* prefab = PanelPrefab.Get();
    const std::vector<SkinList>& lists = pageIndex == 1 ? RampSkins : CharacterSkins;
    const float spacing = PanelSpacing();
    // At least 1, because the pivot below divides by it and a page may have no lists.
    const int count = std::max<int>(1, static_cast<int>(lists.size()));
    if (holder) {
        // The strip is as wide as its panels, its pivot on the first one, so
        // the scroll view pages it one spacing at a time.
        if (ui::RectTransform* rect = ui::RectOf(holder)) {
            rect->SetSizeDelta({spacing * count, rect->sizeDelta().y});
            // Puts the pivot at the centre of the first panel. With 4 panels of spacing 300 the
            // strip is 1200 wide and the pivot is 0.125, which is 150 from the left edge, half a
            // panel.
            rect->SetPivot({0.5f / count, 0.5f});
        }
    }
    // One panel per page of the scroll view; the arrows stand just outside it.
    if (ui::RectTransform* view = ui::RectOf(PanelsScroll.Get())) view->SetSizeDelta({spacing, view->sizeDelta().y});
    if (holder)
        if (ui::RectTransform* rect = ui::RectOf(holder)) rect->SetSizeDelta({spacing * count, rect->sizeDelta().y});
    // With spacing 300 the arrows sit at -192 and 192: half a panel plus the gap.
    const float arrowX = spacing * 0.5f + kArrowGap;
    if (ui::RectTransform* left = ui::RectOf(Leftarrow.Get())) left->SetAnchoredPosition({-arrowX, left->anchoredPosition().y});
    if (ui::RectTransform* right = ui::RectOf(RightArrow.Get())) right->SetAnchoredPosition({arrowX, right->anchoredPosition().y});
    for (size_t a = 0; holder && prefab && a < lists.size(); ++a) {
        GameObject* copy = GameObject::Instantiate(prefab, holder->transform());
        if (!copy) continue;
        copy->SetActive(true);
        copy->SetName("Panel_" + std::to_string(a));
        copy->transform()->SetLocalScale({1, 1, 1});
        if (ui::RectTransform* rect = ui::RectOf(copy)) {
            // Anchored to the strip's left edge, so positions count from there: with spacing 300,
            // panels 0, 1 and 2 are centred at 150, 450 and 750.
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetAnchoredPosition({spacing * static_cast<float>(a) + spacing * 0.5f, 0});
        }
        Panel* panel = copy->GetComponent<Panel>();
        if (!panel) continue;
        // The type needs its namespace here because the member SkinRarity, the table indexed
        // below, hides it. A list without a row keeps the defaults: no title, white background,
        // black text.
        Nivra::SkinRarity row;
        if (a < SkinRarity.size()) {
            row = SkinRarity[a];
        } else {
            engine::Log::Warning("Shop> no rarity row " + std::to_string(a) + ": its panel has no title");
        }
        panel->Init(lists[a], row);
        s.panels.emplace_back(panel);
    }
    // The size is cast to int before subtracting, so an empty page gives -1, raised to 0, instead
    // of wrapping round to a huge unsigned value.
    s.highestPanel = std::max(0, static_cast<int>(lists.size()) - 1);
    SetShown(VisualRoot, true);

    DestroyChildren(DotsHolder.Get());
    s.dots.clear();
    const GameObject* dotPrefab = DotPrefab.Get();
    for (size_t a = 0; DotsHolder && dotPrefab && a < lists.size(); ++a) {
        GameObject* dot = GameObject::Instantiate(dotPrefab, DotsHolder->transform());
        if (!dot) continue;
        dot->SetActive(true);
        dot->transform()->SetLocalScale({1, 1, 1});
        if (auto* image = dot->GetComponent<ui::Image>()) image->sprite = UnactiveDotSprite;
        // A starting size; Open calls RefreshDots after the build, which sets 45 for the current
        // dot and 30 for the others.
        if (ui::RectTransform* rect = ui::RectOf(dot)) rect->SetSizeDelta({50, 50});
        s.dots.emplace_back(dot);
    }
}

// Serves both the opening from the start screen and a switch of tab or panel while the shop is up.
// Both rebuild the page and refresh its controls; fromStart adds the rise and the delayed step
// that sets IsOpened. Calls during an unlock animation are ignored, so the panels it runs on are
// not replaced under it.
void ShopManager::Open(int pageIndex, int panelIndex, bool fromStart) {
    if (IsUnlockAnimationRunning()) return;
    UIUtility::OnButtonClicked(nullptr);
    ShopScreenState& s = Screen();
    GameController* game = GameController::Instance();
    if (game) {
        // Remembered only when the shop was closed: a tab switch would remember the shop's own scale of 1.
        GameObject* root = VisualRoot.Get();
        if (!root || !root->activeSelf()) s.rememberedScale = game->PlayerScale;
        game->SetCharacterScale(1);
    }
    if (!IsInitialized()) Init();
    if (s.tabs.empty()) {
        CreateTabs();
        // Every skin's picture, filmed while the first page is looked at.
        if (game) {
            for (const auto& skin : game->ShopItems.CharacterSkins)
                if (skin) ShopPictos::Picture(*skin);
            for (const auto& skin : game->ShopItems.RampSkins)
                if (skin) ShopPictos::Picture(*skin);
        }
    }
    if (s.spacing <= 0) s.spacing = PanelSpacing();
    // Closing destroys the preview, so each opening makes a new one, while a tab switch keeps the
    // one that stands.
    if (!s.previewRamp) CreatePreviewRamp();
    // Everything but 1 becomes page 0, so CurrentPage below is 0 or 1.
    pageIndex = pageIndex == 1 ? 1 : 0;

    s.highestPanel = 0;
    SetShown(WhiteBG, true);
    // A slide still running would go on moving the holder after it has been placed for the new
    // page.
    s.panelMove.Kill();
    DestroyChildren(PanelsHolder.Get());
    BuildPage(pageIndex);
    // The console may ask for any panel: the strip has only these.
    panelIndex = std::clamp(panelIndex, 0, s.highestPanel);
    if (ui::RectTransform* rect = ui::RectOf(PanelsHolder.Get()))
        rect->SetAnchoredPosition({-PanelSpacing() * static_cast<float>(panelIndex), kHolderY});
    // Both indices must be set before the Refresh calls below, which read them to pick the dot,
    // tab, arrows and buttons.
    CurrentPanel = panelIndex;
    CurrentPage = pageIndex;
    if (ui::ScrollRect* scroll = PanelsScroll.Get()) {
        scroll->StopMovement();
        // The scroll view outlives each page, so it is subscribed to once; a second subscription
        // would run the handler twice per page change.
        if (!s.scrollBound) {
            Subscribe(scroll->onPageChanged, [this](int page) { OnPanelsScrolled(page); });
            s.scrollBound = true;
        }
    }

    RefreshDots();
    RefreshTabs();
    RefreshArrows();
    RefreshButtons();
    // For a tab switch. On a fresh opening IsOpened is still false here, and the delayed step
    // starts the wiggle instead.
    if (IsOpened) WiggleRVButton(kWiggleSeconds);

    if (!fromStart) return;
    if (GameObject* root = VisualRoot.Get()) {
        if (ui::RectTransform* rect = ui::RectOf(root)) {
            engine::TweenManager::Main().KillAll(rect);
            // The resting height is read once, before the first rise moves the root. Read again in
            // mid-rise it would be too low, and the screen would settle lower each time. With a
            // rest of 0 the root starts at -300 and eases up to 0.
            if (!s.restKnown) {
                s.restY = rect->anchoredPosition().y;
                s.restKnown = true;
            }
            const engine::Vector2 rest(rect->anchoredPosition().x, s.restY);
            rect->SetAnchoredPosition({rest.x, rest.y - kOpenRise});
            engine::DOAnchorPosY(rect, rest.y, kOpenSeconds).SetEase(engine::Ease::OutBack);
        }
    }
    // Drops a pending opening so that two quick calls do not run the step below twice.
    engine::DelayedCalls::Main().Kill(s.openDelay);
    s.openDelay = engine::DelayedCalls::Main().Call(
        kOpenedDelay,
        [this] {
            IsOpened = true;
            WiggleRVButton(kWiggleSeconds);
            if (CameraRig* rig = CameraRig::Instance()) rig->GoToShopMode(0);
            if (GameController* g = GameController::Instance()) g->OnShopOpened();
            if (UIController* ui = UIController::Instance()) {
                if (CustomButton* settings = ui->SettingsButton.Get()) settings->gameObject()->SetActive(false);
                if (WorldMap* map = ui->WorldMap.Get()) map->Close();
            }
            ShowStartChunk(false);
        },
        true, Life());
}

// Undoes what Open did: stops its timers and tweens, restores the character's scale, the camera,
// the start screen, the settings button, the map and the first chunk, and removes the preview.
// Like Open, it is ignored while an unlock animation runs.
void ShopManager::OnCloseButtonClicked() {
    if (IsUnlockAnimationRunning()) return;
    ShopScreenState& s = Screen();
    // Left pending, this call would set IsOpened and move the camera to the shop after it had
    // closed.
    engine::DelayedCalls::Main().Kill(s.openDelay);
    engine::DelayedCalls::Main().Kill(s.wiggleDelay);
    s.panelMove.Kill();
    GameController* game = GameController::Instance();
    // If the scale was 1.4 before opening, Open stored 1.4 and set 1; this brings back 1.4.
    if (game) game->SetCharacterScale(s.rememberedScale);
    if (CameraRig* rig = CameraRig::Instance()) rig->GoToStartMode(0);
    if (GameObject* root = VisualRoot.Get()) {
        if (ui::RectTransform* rect = ui::RectOf(root)) {
            engine::TweenManager::Main().KillAll(rect);
            // Closing in mid-rise leaves the root below its place, so it is put back at its
            // resting height before being hidden.
            if (s.restKnown) rect->SetAnchoredPosition({rect->anchoredPosition().x, s.restY});
        }
    }
    SetShown(VisualRoot, false);
    SetShown(WhiteBG, false);
    if (UIController* ui = UIController::Instance()) {
        ui->ShowScreen(ScreenType::StartScreen, false, false);
        if (CustomButton* settings = ui->SettingsButton.Get()) settings->gameObject()->SetActive(true);
        if (WorldMap* map = ui->WorldMap.Get()) map->Show(false);
    }
    if (game) game->OnShopClosed();
    ShowStartChunk(true);
    UIUtility::OnButtonClicked(nullptr);
    if (GameObject* ramp = s.previewRamp.Get()) engine::Object::Destroy(ramp);
    s.previewRamp = nullptr;
    s.previewSkin = nullptr;
    // Cleared last: in a shop that had fully opened, the calls above still see IsOpened as true.
    IsOpened = false;
}

// CurrentPanel changes at once, while dots, arrows and buttons follow in OnPanelMoved when the
// slide ends. Clicks during a slide are ignored, so each one moves exactly one panel.
void ShopManager::OnLeftButtonClicked() {
    if (IsUnlockAnimationRunning() || IsPanelMoving() || CurrentPanel <= 0) return;
    ShopScreenState& s = Screen();
    ui::RectTransform* rect = ui::RectOf(PanelsHolder.Get());
    CurrentPanel -= 1;
    // Hidden during the slide; RefreshArrows shows it again at the end if there is still a panel
    // to the left.
    SetShown(Leftarrow, false);
    UIUtility::OnButtonClicked(Leftarrow ? Leftarrow->transform() : nullptr);
    if (!rect) return;
    // The target is computed from the index, not from the present position, so small offsets do
    // not add up: panel 2 at spacing 300 is at -600.
    s.panelMove = engine::DOAnchorPosX(rect, -PanelSpacing() * static_cast<float>(CurrentPanel), kPanelMoveSeconds)
                      .SetEase(engine::Ease::OutQuad)
                      .OnComplete([this] { OnPanelMoved(); });
}

// Mirror of OnLeftButtonClicked, bounded by the last panel instead of the first.
void ShopManager::OnRightButtonClicked() {
    if (IsUnlockAnimationRunning() || IsPanelMoving() || CurrentPanel >= HighestPanelIndex()) return;
    ShopScreenState& s = Screen();
    ui::RectTransform* rect = ui::RectOf(PanelsHolder.Get());
    CurrentPanel += 1;
    SetShown(RightArrow, false);
    UIUtility::OnButtonClicked(RightArrow ? RightArrow->transform() : nullptr);
    if (!rect) return;
    s.panelMove = engine::DOAnchorPosX(rect, -PanelSpacing() * static_cast<float>(CurrentPanel), kPanelMoveSeconds)
                      .SetEase(engine::Ease::InQuad)
                      .OnComplete([this] { OnPanelMoved(); });
}

// Shared end of an arrow slide and of a drag. The tabs are left alone because the page has not
// changed.
void ShopManager::OnPanelMoved() {
    RefreshArrows();
    RefreshButtons();
    RefreshDots();
}

// Takes over the page reached by dragging the scroll view. Reports during an arrow slide are
// ignored, since the arrow handler has already set CurrentPanel and will refresh at the end.
void ShopManager::OnPanelsScrolled(int page) {
    if (IsPanelMoving() || page == CurrentPanel) return;
    if (IsUnlockAnimationRunning()) {
        // No paging while the wheel turns: back to its panel.
        if (ui::ScrollRect* scroll = PanelsScroll.Get()) scroll->GoToPage(CurrentPanel, false);
        return;
    }
    CurrentPanel = std::clamp(page, 0, HighestPanelIndex());
    OnPanelMoved();
}

void ShopManager::RefreshDots() {
    const ShopScreenState* s = ScreenState();
    if (!s) return;
    for (size_t i = 0; i < s->dots.size(); ++i) {
        GameObject* dot = s->dots[i].Get();
        if (!dot) continue;
        const bool active = static_cast<int>(i) == CurrentPanel;
        if (auto* image = dot->GetComponent<ui::Image>()) image->sprite = active ? ActiveDotSprite : UnactiveDotSprite;
        if (ui::RectTransform* rect = ui::RectOf(dot)) rect->SetSizeDelta(active ? engine::Vector2(45, 45) : engine::Vector2(30, 30));
    }
}

void ShopManager::RefreshTabs() {
    const ShopScreenState* s = ScreenState();
    if (!s) return;
    for (size_t i = 0; i < s->tabs.size(); ++i)
        if (Tab* tab = s->tabs[i].Get()) tab->SetActive(static_cast<int>(i) == CurrentPage);
}

// An arrow shows only if there is a panel on its side; with a single panel both are hidden.
void ShopManager::RefreshArrows() {
    SetShown(RightArrow, CurrentPanel < HighestPanelIndex());
    SetShown(Leftarrow, CurrentPanel > 0);
}

// Brings the buy button, free-coins button and hint text in line with the save and the current
// panel. Without a game or a save it leaves them as they are.
void ShopManager::RefreshButtons() {
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    if (!game || !save) return;
    // The locked items are asked for only after initialisation. The buttons then show on the first
    // panel alone, and only while the page has something left to unlock.
    const bool hasLocked = IsInitialized() && !GetAllLockedItemsInCurrentPage().empty();
    SetShown(ButtonRoot, CurrentPanel == 0 && hasLocked);
    const int price = CurrentPagePrice();
    // An exact amount is enough: 500 coins buy at a price of 500, 499 do not.
    const bool affordable = save->CurrencyAmount >= price;
    if (CustomButton* buy = UnlockRandomSkinButton.Get()) {
        buy->SetIsClickable(affordable);
        if (ui::Image* image = buy->ButtonImage.Get()) image->SetColor(affordable ? buy->ActiveColor : buy->UnactiveColor);
        if (auto* bevel = buy->GetComponent<ui::Shadow>())
            bevel->SetColor(affordable ? buy->ActiveBevelColor : buy->UnactiveBevelColor);
        if (ui::Text* label = buy->LabelText.Get())
            label->SetColor(affordable ? buy->ButtonTextActiveColor : buy->ButtonTextInactiveColor);
    }
    if (AdButton* free = GetFreeCurencyButton.Get()) free->RefreshAdAvailable();
    if (ui::Text* label = GetFreeCurencyButtonText.Get()) label->SetText("+" + std::to_string(game->FreeButtonValue));
    const auto& coin = ui::ArtKit::Get("coin");
    if (ui::Image* picto = GetFreeCurencyButtonCurrencyPicto.Get()) picto->SetSprite(coin);
    if (ui::Image* picto = UnlockRandomSkinButtonCurrencyPicto.Get()) picto->SetSprite(coin);
    if (ui::Text* text = UnlockRandomSkinButtonPriceText.Get()) text->SetText(std::to_string(price));
    if (GameObject* shopText = ShopText.Get()) {
        // The hint takes over on the panels after the first, where the buttons are hidden.
        shopText->SetActive(CurrentPanel > 0);
        if (CurrentPanel > 0)
            if (auto* text = shopText->GetComponent<ui::Text>()) text->SetText(LocalizationManager::Text("UnlockAsYouPlay"));
    }
}

// Updates the existing panels in place without rebuilding the page. It is skipped while the screen
// is hidden or an unlock animation is running.
void ShopManager::RefreshPanels() {
    if (IsUnlockAnimationRunning()) return;
    GameObject* root = VisualRoot.Get();
    if (!root || !root->activeSelf()) return;
    for (const auto& handle : Panels())
        if (Panel* panel = handle.Get()) panel->Refresh();
    // A ramp skin just equipped: the preview under the character shows it.
    GameController* game = GameController::Instance();
    ShopScreenState& s = Screen();
    if (game && s.previewRamp && s.previewSkin != game->Skin.get()) CreatePreviewRamp();
}

// Shakes the free-coins button and schedules itself again, so one call starts a repeating chain.
// Killing the pending call first keeps it to one chain however often it is started.
void ShopManager::WiggleRVButton(float duration) {
    ShopScreenState& s = Screen();
    engine::DelayedCalls::Main().Kill(s.wiggleDelay);
    engine::Transform* wiggle = RVButtonWiggleRoot.Get();
    // Finishes a punch still in progress, so the new one starts from the rest rotation and tilts
    // do not build up.
    if (wiggle) engine::TweenManager::Main().CompleteAll(wiggle);
    AdButton* free = GetFreeCurencyButton.Get();
    if (!IsOpened || !wiggle || !free) return;
    free->RefreshAdAvailable();
    // The chain stops here when no ad can be watched, and starts again only with another call.
    if (!free->IsClickable()) return;
    engine::DOPunchRotation(wiggle, engine::Vector3(6, 6, 6), duration, 10, 1).SetDelay(1);
    // The punch waits 1 s and then lasts for the duration, so at 0.5 s the next round begins after
    // 1.5 s, just as this punch ends.
    s.wiggleDelay =
        engine::DelayedCalls::Main().Call(duration + 1, [this, duration] { WiggleRVButton(duration); }, true, Life());
}

}  // namespace Nivra
