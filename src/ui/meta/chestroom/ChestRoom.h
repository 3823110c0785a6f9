#pragma once
// The chest room: nine closed chests, opened one per key, hold the eight coin
// prizes and the best prize, a locked skin. The chance of the skin starts low
// for each visit and grows with each key refill by rewarded video; the last
// closed chest always holds it.
//
// Sound where the plain flow is not:
// - a visit never starts without a skin to offer (the room is left at once,
//   logged) and never opens a chest when none is closed or draws from an
//   empty prize list;
// - a prize is written to the save with the opening (the key spent, the coins
//   or the skin granted), before its animation, so quitting mid-animation
//   loses nothing;
// - a prize list that is not eight amounts of at least zero, or a negative
//   key count, is refused with a log line and the defaults are used.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/DelayedCalls.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace Nivra {

class ChestCell;
class RarityBox;
class SkinObject;
struct SkinRarity;

class ChestRoom : public engine::Component {
public:
    static constexpr int kPrizeCount = 8;
    static constexpr int kChestCount = 9;
    static constexpr int kMaxKeys = 3;
    // Seconds before the no-thanks button shows once the keys are out.
    static constexpr float kNoThanksDelay = 2;
    static constexpr const char* kRefillPlacement = "freeKeys";
    // The designer's eight coin prizes.
    static const std::vector<int32_t>& DefaultPrizes();

    // --- tuning ---
    std::vector<int32_t> Prizes = DefaultPrizes();
    float ChanceToGetBestItemFirstTime = 0.1f;
    float ChanceToGetBestItemIncrement = 0.1f;
    int32_t ChestStep = 205;  // grid spacing, canvas units
    float RotSpeed = 5;       // degrees per second of the rays behind the prize

    // --- references set by the builder ---
    engine::Handle<engine::Transform> ChestGrid;
    // Makes one closed cell under the grid (the cell template).
    std::function<ChestCell*(engine::Transform* grid)> ChestCellPrefab;
    engine::Handle<engine::ui::Image> BestRewardBGPicto;
    engine::Handle<engine::ui::Image> BestRewardOutline;
    engine::Handle<Nivra::RarityBox> RarityBox;
    // The rarity label's own parts and the prize's picture and name.
    engine::Handle<engine::ui::Image> RarityImage;
    engine::Handle<engine::ui::Text> RarityText;
    engine::Handle<engine::ui::Image> BestRewardPicture;
    // The photo booth's turning skin, shown over the picture when the booth runs.
    engine::Handle<engine::ui::RawImage> BestRewardSkin;
    engine::Handle<engine::ui::Text> BestRewardName;
    engine::Handle<engine::GameObject> ButtonRoot;
    engine::Handle<engine::GameObject> ClassicButtonRoot;
    engine::Handle<engine::GameObject> MoreKeysButtonRoot;
    engine::Handle<engine::GameObject> GreatButtonRoot;
    std::vector<engine::Handle<engine::ui::Image>> ButtonKeys;
    // Its parent object is the no-thanks button.
    engine::Handle<engine::ui::Text> NoThanksText;
    engine::Handle<engine::ui::Image> AdButtonImage;
    engine::Color AdAvailable = engine::Color::white();
    engine::Color AdNotAvailable = engine::Color::white();
    engine::Handle<engine::Transform> Sun;
    engine::Color ActiveKeyColor = engine::Color::white();
    engine::Color UnactiveKeyColor = engine::Color::white();
    // Scaled down to fit screens shorter than the 1080 x 1920 reference.
    engine::Handle<engine::Transform> ContentRoot;

    // Draws of a visit; unset: the engine's global random source. Value is in
    // [0, 1], Index in [0, count).
    std::function<float()> DrawValue;
    std::function<int(int count)> DrawIndex;

    // Prepares a visit and shows the room.
    void Show();
    bool IsShown() const;
    // The main button: leaves when every chest is open, else opens one.
    void OnGetRandomBoxClicked();
    // Opens `specificCell`, or a random closed chest when none is given.
    void OnGetRandomBoxClicked(ChestCell* specificCell);
    // Closes the photo booth and the room; the start screen, with the interstitial check.
    void OnNoThanksClicked();
    // A coin prize, or -1 for the best skin.
    int ChoseGift();
    void RefreshUnlockButton();
    void WiggleRVButton(float duration);
    // The back button in the room: leaves when no-thanks shows, else opens a chest while keys remain.
    void OnBackButton();

    // --- the visit, for the cells and tests ---
    bool IsClosed(const ChestCell* cell) const;
    int ClosedCount() const { return static_cast<int>(ccs.size()); }
    float ChanceToGetBestItem() const { return _chanceToGetBestItem; }
    bool BestItemPicked() const { return _bestItemPicked; }
    const std::shared_ptr<SkinObject>& BestSkin() const { return _skinbestObject; }
    const std::vector<int32_t>& RemainingPrizes() const { return _prizes; }
    bool IsNoThanksShown() const;
    // The saved key count, a negative one refused (logged, 0 saved).
    static int Keys();

    ChestRoom() = default;
    ChestRoom(const ChestRoom&) = delete;
    ChestRoom& operator=(const ChestRoom&) = delete;

protected:
    void Start() override;
    void Update() override;

private:
    // The prize list refused (logged) and the defaults restored; true when it was sound.
    bool CheckPrizes();
    void ShowBestReward(const SkinObject& skin);
    void BuildGrid();
    void ShowNoThanks(bool show);
    void Leave();
    void OnRefillDone(bool success);
    float Draw01() const;
    int DrawBelow(int count) const;
    SkinRarity RarityOf(const SkinObject& skin) const;

    std::vector<int32_t> _prizes;
    std::shared_ptr<SkinObject> _skinbestObject;
    bool _bestItemPicked = false;
    float _chanceToGetBestItem = 0.1f;
    std::vector<engine::Handle<ChestCell>> ccs;
    float _lastClickTime = -1e9f;
    engine::DelayedCallHandle WiggleTween;
    engine::DelayedCallHandle noThanksTimer_;
    bool shown_ = false;
};

}  // namespace Nivra
