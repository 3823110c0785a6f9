/*
 * Runs a visit to the chest room, from choosing the offered skin to returning to the start screen.
 * Show picks the skin, copies the coin prizes, resets the cells and calls RefreshUnlockButton,
 * which picks the button to show. Opening requests meet in OnGetRandomBoxClicked(ChestCell*),
 * which spends a key and grants what ChoseGift draws, or asks for a rewarded video when no key is
 * left. The list ccs of closed cells is the central state: its length decides the forced skin, the
 * buttons and the way out. Leave ends a visit and stops its timers.
 */
#include "ui/meta/chestroom/ChestRoom.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/math/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "services/AdsManager.h"
#include "services/GameAnalytics.h"
#include "services/LocalizationManager.h"
#include "services/SimpleSoundManager.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/SkinObject.h"
#include "ui/meta/SkinRarity.h"
#include "ui/meta/chestroom/ChestCell.h"
#include "ui/meta/chestroom/ChestRoomArt.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/meta/shop/SkinPhotoBooth.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

namespace {

// The best prize comes from the gift rarities.
constexpr int kBestRarityMin = 1;
constexpr int kBestRarityMax = 3;
// The reference height the room is laid out for.
constexpr float kLayoutWidth = 1080;
constexpr float kLayoutHeight = 1920;

void SaveGame() {
    if (GameManagerBase* game = GameManagerBase::Instance()) game->SaveGame();
}

void RefreshKeyDisplay() {
    if (UIController* ui = UIController::Instance()) ui->RefreshKeyDisplay();
}

bool RewardedAvailable() {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRewardedAdAvailable();
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// The rarity rows' fallback when the catalogue has none for a rarity.
SkinRarity FallbackRarity(int rarity) {
    namespace P = engine::ui::Palette;
    switch (rarity) {
        case 1: return {"Rare", P::Primary, P::Primary};
        case 2: return {"Epic", P::Purple, P::Purple};
        default: return {"Legendary", P::Pink, P::Pink};
    }
}

}  // namespace

const std::vector<int32_t>& ChestRoom::DefaultPrizes() {
    static const std::vector<int32_t> prizes = {50, 75, 100, 125, 150, 200, 250, 300};
    return prizes;
}

void ChestRoom::Start() { CheckPrizes(); }

// One bad entry refuses the whole list: eight amounts with a single -5 among them become the
// default eight. Show checks again because Prizes is public and can change after Start.
bool ChestRoom::CheckPrizes() {
    const bool sized = static_cast<int>(Prizes.size()) == kPrizeCount;
    const bool signs = std::all_of(Prizes.begin(), Prizes.end(), [](int32_t p) { return p >= 0; });
    if (sized && signs) return true;
    engine::Log::Error(std::string("Chest Room prizes not set") + " (" + std::to_string(Prizes.size()) +
                       (signs ? " amounts" : " amounts, some negative") + "): the default prizes are used");
    Prizes = DefaultPrizes();
    return false;
}

// A negative count is repaired in the save itself, not just in the result. Without a save the room
// behaves as if no key were held.
int ChestRoom::Keys() {
    NivraSave* save = GameController::GameSave();
    if (!save) return 0;
    if (save->KeyAmount < 0) {
        engine::Log::Warning("Chest room> the key count " + std::to_string(save->KeyAmount) + " is refused: 0 is saved");
        save->KeyAmount = 0;
        SaveGame();
    }
    return save->KeyAmount;
}

float ChestRoom::Draw01() const { return DrawValue ? DrawValue() : engine::Random::Range(0.0f, 1.0f); }

// The result is clamped because callers index a list with it: for a count of 9, a drawn 9 becomes
// 8. A count of 0 also gives 0, so callers check for an empty list first.
int ChestRoom::DrawBelow(int count) const {
    if (count <= 0) return 0;
    const int drawn = DrawIndex ? DrawIndex(count) : engine::Random::Range(0, count);
    return std::clamp(drawn, 0, count - 1);
}

bool ChestRoom::IsShown() const { return shown_ && gameObject()->activeSelf(); }

bool ChestRoom::IsClosed(const ChestCell* cell) const {
    // A null cell must stop here: an empty handle also gives null from Get() and would match it.
    if (!cell) return false;
    return std::any_of(ccs.begin(), ccs.end(), [cell](const engine::Handle<ChestCell>& c) { return c.Get() == cell; });
}

bool ChestRoom::IsNoThanksShown() const {
    engine::ui::Text* text = NoThanksText.Get();
    engine::Transform* parent = text ? text->transform()->parent() : nullptr;
    return parent && parent->gameObject()->activeSelf();
}

void ChestRoom::Show() {
    CheckPrizes();
    Keys();
    // A working copy: ChoseGift removes each coin prize it gives, and the next visit must start
    // from the full list.
    _prizes = Prizes;
    ShopManager* shop = ShopManager::Instance();
    GameController* game = GameController::Instance();
    std::optional<std::string> order;
    if (game && !game->ChestRoomSkinUnlockOrder.empty()) order = game->ChestRoomSkinUnlockOrder;
    _skinbestObject = shop ? shop->GetLockedItemInRarityRange(kBestRarityMin, kBestRarityMax, order, true, true, true)
                           : nullptr;
    _bestItemPicked = false;
    if (!_skinbestObject) {
        // Nine chests need the skin as their ninth prize: no visit without it.
        engine::Log::Warning("Chest room> no locked skin to offer: the room is not opened");
        shown_ = false;
        gameObject()->SetActive(false);
        // Left after the caller (the screen switch) is done.
        engine::DelayedCalls::Main().Call(0, [this] { Leave(); }, true, Life());
        return;
    }
    shown_ = true;
    // The room must be active before RefreshUnlockButton runs, as WiggleRVButton gives up on a
    // button that is not active in the hierarchy.
    gameObject()->SetActive(true);
    ShowBestReward(*_skinbestObject);
    BuildGrid();
    _chanceToGetBestItem = ChanceToGetBestItemFirstTime;
    // Far in the past, so the first tap of a visit passes the spam delay.
    _lastClickTime = -1e9f;
    RefreshUnlockButton();
    RefreshKeyDisplay();
}

SkinRarity ChestRoom::RarityOf(const SkinObject& skin) const {
    ShopManager* shop = ShopManager::Instance();
    // The rarity is an index into the list: with three rows, 0 to 2 are covered and a skin of
    // rarity 3 takes the fallback.
    if (shop && skin.Rarity >= 0 && skin.Rarity < static_cast<int>(shop->SkinRarity.size()))
        return shop->SkinRarity[static_cast<size_t>(skin.Rarity)];
    return FallbackRarity(skin.Rarity);
}

void ChestRoom::ShowBestReward(const SkinObject& skin) {
    const SkinRarity rarity = RarityOf(skin);
    const engine::Color behind = BestRewardBGPicto ? BestRewardBGPicto->color() : engine::Color::white();
    SkinPhotoBooth* booth = SkinPhotoBooth::Instance();
    // Uses the member because the booth is given the shared pointer; Show sets it first and passes
    // the same skin as the parameter.
    if (booth) booth->Display3DSkin(_skinbestObject, behind, Skin3DDiplayMode::Classic);
    // The turning skin when the booth films it; else the kind's symbol.
    const bool filmed = booth && booth->SkinRenderTexture;
    if (engine::ui::RawImage* preview = BestRewardSkin.Get()) {
        if (filmed)
            preview->texture = booth->SkinRenderTexture;
        else
            preview->texture.reset();
        preview->gameObject()->SetActive(filmed);
    }
    if (BestRewardPicture) BestRewardPicture->gameObject()->SetActive(!filmed);
    if (BestRewardOutline) BestRewardOutline->SetColor(rarity.TextColor);
    if (Nivra::RarityBox* box = RarityBox.Get()) box->Refresh(rarity);
    if (RarityImage) RarityImage->SetColor(rarity.BGColor);
    if (RarityText) RarityText->SetText(LocalizationManager::Text(rarity.Name));
    if (BestRewardName) BestRewardName->SetText(skin.Name);
    if (BestRewardPicture) BestRewardPicture->SetSprite(ChestRoomArt::SkinPicture(skin));
}

void ChestRoom::BuildGrid() {
    engine::Transform* grid = ChestGrid.Get();
    // Emptied before the grid check: without a grid no chest counts as closed, and
    // RefreshUnlockButton then offers the button that leads out.
    ccs.clear();
    if (!grid) {
        engine::Log::Error("Chest room> no chest grid");
        return;
    }
    if (grid->childCount() == 0) {
        if (!ChestCellPrefab) engine::Log::Error("Chest room> no chest template");
        for (int i = 0; ChestCellPrefab && i < kChestCount; ++i) {
            ChestCell* cell = ChestCellPrefab(grid);
            if (!cell) continue;
            // Columns and rows run from -1 to 1 around (0, 0), starting at the top left: with a
            // step of 240, cell 0 lies at (-240, 240), cell 4 at (0, 0) and cell 8 at (240, -240).
            const float x = static_cast<float>(ChestStep) * static_cast<float>(i % 3 - 1);
            const float y = -static_cast<float>(ChestStep) * static_cast<float>(i / 3 - 1);
            if (engine::ui::RectTransform* rect = engine::ui::RectOf(cell)) rect->SetAnchoredPosition({x, y});
            cell->transform()->SetLocalScale({1, 1, 1});
        }
    }
    for (int i = 0; i < grid->childCount(); ++i) {
        ChestCell* cell = grid->GetChild(i)->gameObject()->GetComponent<ChestCell>();
        if (!cell) continue;
        cell->Reset(this);
        ccs.emplace_back(cell);
    }
}

void ChestRoom::OnGetRandomBoxClicked() {
    UIUtility::OnButtonClicked(ButtonRoot ? ButtonRoot->transform() : nullptr);
    if (ccs.empty()) {
        Leave();
        return;
    }
    OnGetRandomBoxClicked(nullptr);
}

void ChestRoom::OnGetRandomBoxClicked(ChestCell* specificCell) {
    if (!IsShown()) return;
    // An open chest is no request: it spends nothing and starts no spam delay.
    if (specificCell && !IsClosed(specificCell)) return;
    const UIController* ui = UIController::Instance();
    const float spamDelay = ui ? ui->ButtonSpamDelay : 0.2f;
    const float now = engine::Time::time();
    // A refused tap leaves _lastClickTime alone, so steady tapping does not keep pushing the next
    // accepted tap away.
    if (now - _lastClickTime <= spamDelay) return;
    _lastClickTime = now;

    if (Keys() <= 0) {
        if (!RewardedAvailable()) return;
        ShowNoThanks(false);
        if (engine::GameObject* button = ButtonRoot.Get()) {
            engine::DOScale(button->transform(), 0.8f, 0.1f);
            engine::DOScale(button->transform(), 1.0f, 0.1f).SetDelay(0.1f);
        }
        // The video can end after the room is destroyed, so the token is checked before any member
        // is touched.
        engine::LifeToken life = Life();
        AdsManager::Instance()->ShowRewarded(kRefillPlacement, [this, life](bool success) {
            if (!life.Expired()) OnRefillDone(success);
        });
        return;
    }
    // Every chest open (the back button with keys left): nothing to draw.
    if (ccs.empty()) return;

    engine::Log::Info("Unlock an item, " + engine::NumberText::Format(_chanceToGetBestItem * 100) +
                      "% chance to get best reward");
    // Drawn before the cell leaves ccs, because ChoseGift counts the chest being opened: a count
    // of 1 there means this is the last one.
    const int gift = ChoseGift();
    ChestCell* cell = specificCell ? specificCell : ccs[static_cast<size_t>(DrawBelow(ClosedCount()))].Get();
    ccs.erase(std::remove_if(ccs.begin(), ccs.end(), [cell](const engine::Handle<ChestCell>& c) { return c.Get() == cell; }),
              ccs.end());
    NivraSave* save = GameController::GameSave();
    // Taken before the prize is granted, so a save written from here on already holds the key as
    // spent.
    if (save) save->KeyAmount -= 1;
    ShopManager* shop = ShopManager::Instance();
    // The prize is granted now, saved with the key spent; the cell only animates it.
    if (gift < 0) {
        _bestItemPicked = true;
        if (shop) shop->UnlockSkin(_skinbestObject, false, nullptr);
        if (cell) cell->Reveal(_skinbestObject);
    } else {
        SimpleSoundManager::PlaySound("Coins", 0.3f);
        if (shop) shop->GainCurrency(gift);
        if (cell) cell->Reveal(gift);
    }
    SimpleSoundManager::PlaySound("ChestUnlock", 0.9f, engine::Random::Range(0.9f, 1.1f));
    SaveGame();
    RefreshKeyDisplay();
    // Comes after the key and ccs changes, because the button state is read from both.
    RefreshUnlockButton();
}

// Each refill raises the chance for the rest of the visit: with the default tuning 0.1 becomes
// 0.2, then 0.3. A failed video ends the visit, and the IsShown check then keeps the no-thanks
// timer from being started again for a hidden room.
void ChestRoom::OnRefillDone(bool success) {
    if (success) {
        if (NivraSave* save = GameController::GameSave()) save->KeyAmount = kMaxKeys;
        SaveGame();
        _chanceToGetBestItem += ChanceToGetBestItemIncrement;
    } else {
        Leave();
    }
    RefreshKeyDisplay();
    if (IsShown()) RefreshUnlockButton();
}

// While the skin is unpicked, the last closed chest is forced to hold it, so nine chests match
// eight coin prizes plus the skin. Before that, a draw below the chance wins it: at 0.1, a draw of
// 0.05 gives the skin and 0.1 gives coins. A coin prize is removed as it is given, so it cannot
// come up twice for one entry in the list.
int ChestRoom::ChoseGift() {
    if (!_bestItemPicked && ClosedCount() < 2) return -1;
    const float v = Draw01();
    if (v < _chanceToGetBestItem && !_bestItemPicked) return -1;
    if (_prizes.empty()) {
        if (!_bestItemPicked) return -1;
        engine::Log::Error("Chest room> every prize was already given: nothing in this chest");
        return 0;
    }
    const size_t index = static_cast<size_t>(DrawBelow(static_cast<int>(_prizes.size())));
    const int32_t prize = _prizes[index];
    _prizes.erase(_prizes.begin() + static_cast<std::ptrdiff_t>(index));
    return prize;
}

void ChestRoom::ShowNoThanks(bool show) {
    engine::ui::Text* text = NoThanksText.Get();
    engine::Transform* parent = text ? text->transform()->parent() : nullptr;
    if (parent) parent->gameObject()->SetActive(show);
}

// Tests for no closed chest first, so the great button wins even with keys left. Each branch kills
// the pending no-thanks timer; otherwise one from an earlier state could show that button after a
// refill.
void ChestRoom::RefreshUnlockButton() {
    engine::DelayedCalls& calls = engine::DelayedCalls::Main();
    const int keys = Keys();
    if (ccs.empty()) {
        calls.Kill(noThanksTimer_);
        ShowNoThanks(false);
        SetActive(ClassicButtonRoot, false);
        SetActive(MoreKeysButtonRoot, false);
        SetActive(GreatButtonRoot, true);
    } else if (keys > 0) {
        calls.Kill(noThanksTimer_);
        ShowNoThanks(false);
        SetActive(ClassicButtonRoot, true);
        SetActive(MoreKeysButtonRoot, false);
        SetActive(GreatButtonRoot, false);
    } else {
        calls.Kill(noThanksTimer_);
        noThanksTimer_ = calls.Call(kNoThanksDelay, [this] { ShowNoThanks(!ccs.empty()); }, true, Life());
        SetActive(MoreKeysButtonRoot, true);
        SetActive(ClassicButtonRoot, false);
        SetActive(GreatButtonRoot, false);
        const NivraSave* save = GameController::GameSave();
        GameAnalytics::NewDesignEvent(std::string("Rewarded:") + kRefillPlacement + ":Suggested:" +
                                      std::to_string(save ? save->LevelIdx : 0));
        WiggleRVButton(0.8f);
    }
    for (size_t i = 0; i < ButtonKeys.size(); ++i)
        if (engine::ui::Image* key = ButtonKeys[i].Get())
            key->SetColor(static_cast<int>(i) < keys ? ActiveKeyColor : UnactiveKeyColor);
}

// Repeats by scheduling itself, and killing the pending call first prevents two loops side by
// side. With a duration of 0.8 the punch waits 1 second, lasts 0.8, and the next round starts at
// 1.8.
void ChestRoom::WiggleRVButton(float duration) {
    engine::DelayedCalls::Main().Kill(WiggleTween);
    engine::GameObject* face = MoreKeysButtonRoot.Get();
    if (!face) return;
    // Finishes a running punch, so the next one does not start from a half-turned angle.
    engine::DOComplete(face->transform());
    // Nothing is scheduled on this path, so the loop rests until RefreshUnlockButton starts it
    // again.
    if (!face->activeInHierarchy() || !RewardedAvailable()) return;
    engine::DOPunchRotation(face->transform(), {6, 6, 6}, duration, 10, 1).SetDelay(1);
    WiggleTween = engine::DelayedCalls::Main().Call(duration + 1, [this, duration] { WiggleRVButton(duration); }, true,
                                                    Life());
}

void ChestRoom::OnNoThanksClicked() { Leave(); }

void ChestRoom::Leave() {
    engine::DelayedCalls::Main().Kill(noThanksTimer_);
    engine::DelayedCalls::Main().Kill(WiggleTween);
    if (SkinPhotoBooth* booth = SkinPhotoBooth::Instance()) booth->Close3DSkin();
    shown_ = false;
    gameObject()->SetActive(false);
    if (UIController* ui = UIController::Instance()) ui->ShowScreen(ScreenType::StartScreen, true, true);
}

// With no keys left and the no-thanks button still waiting for its delay, back does nothing.
void ChestRoom::OnBackButton() {
    if (IsNoThanksShown()) {
        engine::Log::Info("Try To Close Chestroom");
        OnNoThanksClicked();
    } else if (Keys() > 0) {
        OnGetRandomBoxClicked(nullptr);
    }
}

void ChestRoom::Update() {
    if (AdButtonImage) AdButtonImage->SetColor(RewardedAvailable() ? AdAvailable : AdNotAvailable);
    // Scaled by the frame time, so the speed does not depend on the frame rate: 5 degrees per
    // second is a full turn in 72 seconds.
    if (engine::Transform* sun = Sun.Get())
        sun->SetLocalRotation(sun->localRotation() * engine::Quaternion::Euler(0, 0, RotSpeed * engine::Time::deltaTime()));
    // The room is laid out for the reference screen; shorter canvases shrink it whole.
    if (engine::Transform* content = ContentRoot.Get()) {
        engine::ui::RectTransform* canvas = engine::ui::RectOf(gameObject());
        if (canvas) {
            const engine::Vector2 size = canvas->size();
            // The tighter side decides, and 1 is the ceiling, so larger canvases are not scaled
            // up: 1080 x 1440 gives 0.75. A canvas with a zero side gives 0, which the next line
            // skips so the content does not collapse.
            const float fit = std::min({1.0f, size.x / kLayoutWidth, size.y / kLayoutHeight});
            if (fit > 0) content->SetLocalScale({fit, fit, 1});
        }
    }
}

}  // namespace Nivra
