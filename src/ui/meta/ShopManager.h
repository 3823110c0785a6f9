#pragma once
// The single place that grants and spends coins, unlocks and selects skins and
// picks the skins other screens offer as gifts. Every change that must last is
// written to the save at once, before any animation shows it, so quitting
// mid-animation loses nothing. The shop screen (panels, tabs, previews) hooks
// in through RefreshPanels/RefreshButtons and the new-skin pop-up through
// ShowNewSkinPopUp.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/meta/ShopItems.h"
#include "ui/meta/SkinRarity.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace Nivra {

class AdButton;
class CustomButton;
class Panel;
class Ramp;
class Tab;
struct ShopScreenState;

class ShopManager : public engine::Component {
public:
    using AfterPopUpDelegate = std::function<void(bool success)>;
    using SkinList = std::vector<std::shared_ptr<SkinObject>>;
    // Shows the new-skin pop-up for a skin and answers whether to equip it.
    using NewSkinPopUpShow = std::function<void(const std::shared_ptr<SkinObject>&, std::function<void(bool equip)>)>;

    static ShopManager* Instance();

    // Steps of the random-unlock wheel: the pause starts at 0.02 s and grows by
    // 8% a step, about 2.27 s in all.
    static constexpr int kWheelSteps = 30;
    static constexpr float kWheelFirstPause = 0.02f;
    static constexpr float kWheelPauseGrowth = 1.08f;
    static constexpr int kFreeCoinsFlights = 15;

    bool IsOpened = false;
    // Index = rarity; set at design time (content).
    std::vector<Nivra::SkinRarity> SkinRarity;
    // Built by Init: one list per rarity, catalogue order inside each.
    std::vector<SkinList> CharacterSkins;
    std::vector<SkinList> RampSkins;
    // 0: character skins, 1: ramp skins.
    int CurrentPage = 0;
    int CurrentPanel = 0;
    bool IsUnlockAnimationRunning() const { return unlockAnimation_; }
    bool IsInitialized() const { return initialized_; }
    // Set by the new-skin pop-up; without one the unlock is answered "keep the
    // current skin" at once.
    NewSkinPopUpShow ShowNewSkinPopUp;

    void Init();

    static bool IsSkinUnlocked(const SkinObject* skin);
    static bool IsSkinSelected(const SkinObject* skin);
    static int GetPurchasedCharacterSkinCount();
    static int GetPurchasedRampSkinCount();
    int GetRemaingPurchasableCharacterSkinCount() const;
    int GetRemaingPurchasableRampSkinCount() const;
    // 1 when a ramp skin can be bought now, else 0 for a character skin, else -1.
    int EnoughMoneyToBuyFromPage() const;
    SkinList GetAllLockedItems(int rarity) const;
    SkinList GetAllLockedCharacterSkinObjects(int rarity) const;
    SkinList GetAllLockedRampSkinObjects(int rarity) const;
    SkinList GetAllLockedItemsInCurrentPage() const;
    std::shared_ptr<SkinObject> GetLockedItemInRarityRange(int min, int max, const std::optional<std::string>& SkinUnlockOrder,
                                                           bool ignoreDailyMissionGift, bool ignoreNextProgressionGift,
                                                           bool ignoreDailyRewardGift) const;

    static std::shared_ptr<SkinObject> GetSkinWithName(const std::string& name);
    // Index in CharacterSkins of the first exact match, else in RampSkins, else -1.
    static int GetSkinIndexWithName(const std::string& name);
    static int GetSkinIndexWithSkin(const SkinObject* skin);
    static std::string StandardizeName(const std::string& name);
    // The skin's own name when its standardised name matches the standardised
    // argument; characters are searched first.
    static std::optional<std::string> CheckName(const std::string& name);

    // Coins saturate at the largest 32-bit amount instead of wrapping.
    void GainCurrency(int value);
    void SpendCurrency(int value);
    void UnlockSkin(const std::shared_ptr<SkinObject>& skin, bool bought, AfterPopUpDelegate callback);
    void SelectSkin(const std::shared_ptr<SkinObject>& skin);
    static void UnlockEverySkin();

    void OnUnlockRandomSkinClicked();
    void OnGetFreeCurencyButtonClicked();
    void OnGetFreeCurencyButtonClickedInstant();

    // The price of the current page's next skin (ramps on page 1).
    int CurrentPagePrice() const;
    // The candidate index the wheel shows at each step, for the screen; empty
    // when the last click had a single candidate.
    const std::vector<int>& wheelSteps() const { return wheelSteps_; }


    // --- shop screen ---
    // Design-time references, set by the shop's builder (ShopScreenBuilder).
    engine::Handle<engine::GameObject> VisualRoot;
    engine::Handle<engine::GameObject> PanelsHolder;
    engine::Handle<engine::GameObject> TabsHolder;
    engine::Handle<engine::GameObject> PanelPrefab;
    engine::Handle<engine::GameObject> TabPrefab;
    engine::Handle<engine::GameObject> DotPrefab;
    engine::Handle<engine::GameObject> DotsHolder;
    engine::Handle<engine::GameObject> Leftarrow;
    engine::Handle<engine::GameObject> RightArrow;
    engine::Handle<engine::GameObject> ButtonRoot;
    engine::Handle<engine::GameObject> WhiteBG;
    engine::Handle<engine::GameObject> ShopText;
    engine::Handle<AdButton> GetFreeCurencyButton;
    engine::Handle<CustomButton> UnlockRandomSkinButton;
    engine::Handle<engine::ui::Image> GetFreeCurencyButtonCurrencyPicto;
    engine::Handle<engine::ui::Image> UnlockRandomSkinButtonCurrencyPicto;
    engine::Handle<engine::ui::Text> UnlockRandomSkinButtonPriceText;
    engine::Handle<engine::ui::Text> GetFreeCurencyButtonText;
    engine::Handle<engine::Transform> RVButtonWiggleRoot;
    // The strip's viewport: drags page it as the arrows do.
    engine::Handle<engine::ui::ScrollRect> PanelsScroll;
    std::shared_ptr<engine::Sprite> ActiveDotSprite;
    std::shared_ptr<engine::Sprite> UnactiveDotSprite;
    float iPhonePanelSpacing = 900;
    float iPadPanelSpacing = 1200;
    engine::Color LockedColor = engine::Color::white();
    engine::Color UnlockedColor = engine::Color::white();
    engine::Color SelectedColor = engine::Color::white();
    engine::Color AnimSelectionColor = engine::Color::white();
    engine::Color OutlineLockedColor = engine::Color::white();
    engine::Color OutlineUnlockedColor = engine::Color::white();
    engine::Color OutlineSelectedColor = engine::Color::white();

    void Open(int pageIndex, int panelIndex, bool fromStart);
    void OnCloseButtonClicked();
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void WiggleRVButton(float duration);
    void CreatePreviewRamp();
    // The two tabs; made once, by the first Open or the builder.
    void CreateTabs();
    float PanelSpacing() const;
    int HighestPanelIndex() const;
    bool IsPanelMoving() const;
    Ramp* PreviewRamp() const;
    const std::vector<engine::Handle<Nivra::Tab>>& Tabs() const;
    const std::vector<engine::Handle<Nivra::Panel>>& Panels() const;
    // The panel shown now, none before the first Open.
    Nivra::Panel* CurrentPanelObject() const;

private:
    // The shop screen's run-time state (ShopManagerScreen.cpp).
    std::shared_ptr<ShopScreenState> screen_;
    ShopScreenState& Screen();
    const ShopScreenState* ScreenState() const { return screen_.get(); }
    void RefreshDots();
    void RefreshTabs();
    void RefreshArrows();
    void BuildPage(int pageIndex);
    void OnPanelsScrolled(int page);
    void OnPanelMoved();

public:
    // --- end of shop screen ---

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Adds the name to its kind's unlocked list; false when it was there.
    static bool Grant(const SkinObject& skin);
    // Grant plus what goes with an unlock (first purchase, events, missions),
    // all in the save before the caller's one write.
    static bool Record(const SkinObject& skin, bool bought);
    // The new-skin pop-up of an unlock already saved; equips on a yes.
    void AskToEquip(const std::shared_ptr<SkinObject>& skin, AfterPopUpDelegate callback);
    void RefreshPanels();
    void RefreshButtons();
    void RunWheel(SkinList candidates, std::vector<int> steps);

    bool initialized_ = false;
    bool unlockAnimation_ = false;
    float lastFreeCoinsClick_ = -1e9f;
    std::vector<int> wheelSteps_;
};

}  // namespace Nivra
