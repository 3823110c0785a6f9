/*
 * Keeps the coin balance, the unlocked skins and the selected skin in the game save, and picks
 * skins to sell or give away. The skins come from the controller's catalogue; Init sorts them by
 * rarity into lists that share the same objects, and the locked-skin queries read those lists, so
 * Init must run before them. Ownership is not cached: it is looked up in the save by skin name. An
 * unlock runs through Grant, Record, one Save, then AskToEquip and, on a yes, SelectSkin. The
 * random purchase draws and pays for its winner first, and RunWheel only plays out the result.
 */
#include "ui/meta/ShopManager.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "frame/GameController.h"
#include "services/SimpleSoundManager.h"
#include "services/TrackingManager.h"
#include "ui/UIController.h"

namespace Nivra {

namespace {

// Points into the controller, so use it at once rather than keeping it; null while there is no
// controller.
const ShopItems* Catalogue() {
    GameController* game = GameController::Instance();
    return game ? &game->ShopItems : nullptr;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The dynamic type is what tells the two kinds apart, and it decides which save list or field a
// skin uses. A null skin gives false for both tests.
bool IsCharacter(const SkinObject* skin) { return dynamic_cast<const CharacterSkinObject*>(skin) != nullptr; }
bool IsRamp(const SkinObject* skin) { return dynamic_cast<const RampSkinObject*>(skin) != nullptr; }

// Counts the rarity 0 skins whose unlocked state equals the flag. That is the rarity the page
// purchase draws from, so skins of higher rarities stay out of the purchased and remaining counts.
template <class List>
int CountRarityZero(const List& skins, bool unlocked) {
    int count = 0;
    for (const auto& skin : skins)
        if (skin && skin->Rarity == 0 && ShopManager::IsSkinUnlocked(skin.get()) == unlocked) ++count;
    return count;
}

// Adds in 64 bits and clamps to the 32-bit range: 2147483600 plus 100 gives 2147483647 instead of
// wrapping to a negative balance. The second operand is 64-bit so that a caller can negate any
// 32-bit value before passing it.
int SaturatingAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT32_MIN, INT32_MAX));
}

void Save() {
    if (GameController* game = GameController::Instance()) game->SaveGame();
}

void PlaySound(const std::string& name, float volume, float pitch = 1) {
    SimpleSoundManager::PlaySound(name, volume, pitch);
}

void Haptic(HapticTypes type) {
    if (GameController* game = GameController::Instance()) game->TriggerHaptics(type);
}

void ShowCoins(int from, int to) {
    if (UIController* ui = UIController::Instance()) ui->RefreshCurrencySmooth(from, to, 0.5f);
}

// Cuts at commas and semicolons and drops empty pieces, so "a,,b;c" gives a, b, c. Spaces stay in
// the pieces; CheckName ignores them later.
std::vector<std::string> SplitOrder(const std::string& order) {
    std::vector<std::string> pieces;
    std::string current;
    for (char c : order) {
        if (c == ',' || c == ';') {
            if (!current.empty()) pieces.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) pieces.push_back(current);
    return pieces;
}

}  // namespace

ShopManager* ShopManager::Instance() { return engine::SingleInstance<ShopManager>::Get(); }

void ShopManager::Awake() {
    engine::SingleInstance<ShopManager>::Set(this);
    // The commands are registered with this object as owner, because the first one captures it.
    // OnDestroy must unregister them, or the console would keep a call into a destroyed manager.
    auto& console = engine::DebugConsole::Main();
    console.Register("GainCurrency", this, [this](int value) { GainCurrency(value); });
    console.Register("UnlockEverySkin", this, [] { UnlockEverySkin(); });
}

void ShopManager::OnDestroy() {
    engine::DebugConsole::Main().UnregisterOwner(this);
    engine::SingleInstance<ShopManager>::Clear(this);
}

// Clears both lists first, so it can run again after the catalogue changes without doubling skins.
void ShopManager::Init() {
    CharacterSkins.clear();
    RampSkins.clear();
    const ShopItems* items = Catalogue();
    if (items) {
        auto place = [](std::vector<SkinList>& lists, const std::shared_ptr<SkinObject>& skin) {
            if (!skin) return;
            // Must come before the indexing below: a negative rarity would turn into a huge index.
            if (skin->Rarity < 0) {
                engine::Log::Warning("Shop> skin \"" + skin->Name + "\" has a negative rarity: left out");
                return;
            }
            while (static_cast<int>(lists.size()) <= skin->Rarity) lists.emplace_back();
            lists[static_cast<size_t>(skin->Rarity)].push_back(skin);
        };
        for (const auto& skin : items->RampSkins) place(RampSkins, skin);
        for (const auto& skin : items->CharacterSkins) place(CharacterSkins, skin);
    }
    initialized_ = true;
}

// Matches by name within the list of the skin's own kind, so a character and a ramp of the same
// name are unlocked separately. Without a save everything counts as locked.
bool ShopManager::IsSkinUnlocked(const SkinObject* skin) {
    NivraSave* save = GameController::GameSave();
    if (!skin || !save) return false;
    if (IsCharacter(skin)) return Contains(save->UnlockedCharacterSkins, skin->Name);
    if (IsRamp(skin)) return Contains(save->UnlockedRampSkins, skin->Name);
    return false;
}

bool ShopManager::IsSkinSelected(const SkinObject* skin) {
    NivraSave* save = GameController::GameSave();
    if (!skin || !save) return false;
    if (IsCharacter(skin)) return save->SelectedCharacterSkin == skin->Name;
    if (IsRamp(skin)) return save->SelectedRampSkin == skin->Name;
    return false;
}

int ShopManager::GetPurchasedCharacterSkinCount() {
    const ShopItems* items = Catalogue();
    return items ? CountRarityZero(items->CharacterSkins, true) : 0;
}

int ShopManager::GetPurchasedRampSkinCount() {
    const ShopItems* items = Catalogue();
    return items ? CountRarityZero(items->RampSkins, true) : 0;
}

// Reads the catalogue directly, so unlike the locked-skin lists it does not depend on Init.
int ShopManager::GetRemaingPurchasableCharacterSkinCount() const {
    const ShopItems* items = Catalogue();
    return items ? CountRarityZero(items->CharacterSkins, false) : 0;
}

int ShopManager::GetRemaingPurchasableRampSkinCount() const {
    const ShopItems* items = Catalogue();
    return items ? CountRarityZero(items->RampSkins, false) : 0;
}

// The result uses the same numbers as CurrentPage. With 600 coins, ramps at 500 but none left and
// characters at 550 with some left, the ramp test fails on the count and the answer is 0.
int ShopManager::EnoughMoneyToBuyFromPage() const {
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    if (!game || !save) return -1;
    const int coins = save->CurrencyAmount;
    if (coins >= game->RampSkinCost() && GetRemaingPurchasableRampSkinCount() > 0) return 1;
    if (coins >= game->CharacterSkinCost() && GetRemaingPurchasableCharacterSkinCount() > 0) return 0;
    return -1;
}

ShopManager::SkinList ShopManager::GetAllLockedCharacterSkinObjects(int rarity) const {
    SkinList locked;
    // Rarities outside the built lists give an empty result, which also covers a call before Init
    // and lets callers walk a rarity range without checking its ends.
    if (rarity < 0 || rarity >= static_cast<int>(CharacterSkins.size())) return locked;
    for (const auto& skin : CharacterSkins[static_cast<size_t>(rarity)])
        if (!IsSkinUnlocked(skin.get())) locked.push_back(skin);
    return locked;
}

ShopManager::SkinList ShopManager::GetAllLockedRampSkinObjects(int rarity) const {
    SkinList locked;
    if (rarity < 0 || rarity >= static_cast<int>(RampSkins.size())) return locked;
    for (const auto& skin : RampSkins[static_cast<size_t>(rarity)])
        if (!IsSkinUnlocked(skin.get())) locked.push_back(skin);
    return locked;
}

ShopManager::SkinList ShopManager::GetAllLockedItems(int rarity) const {
    SkinList locked = GetAllLockedCharacterSkinObjects(rarity);
    SkinList ramps = GetAllLockedRampSkinObjects(rarity);
    locked.insert(locked.end(), ramps.begin(), ramps.end());
    return locked;
}

// Rarity 0 only, in line with the remaining counts above.
ShopManager::SkinList ShopManager::GetAllLockedItemsInCurrentPage() const {
    return CurrentPage == 1 ? GetAllLockedRampSkinObjects(0) : GetAllLockedCharacterSkinObjects(0);
}

// Tries the order list first and falls back to a random draw. The order list is followed whatever
// the rarity of its skins; min and max, both inclusive, limit only the random draw.
std::shared_ptr<SkinObject> ShopManager::GetLockedItemInRarityRange(int min, int max,
                                                                    const std::optional<std::string>& SkinUnlockOrder,
                                                                    bool ignoreDailyMissionGift,
                                                                    bool ignoreNextProgressionGift,
                                                                    bool ignoreDailyRewardGift) const {
    NivraSave* save = GameController::GameSave();
    if (!save) return nullptr;
    // Skins already promised as another gift, so that two gift sources do not offer the same one.
    // Names that match no skin add nothing.
    std::vector<std::shared_ptr<SkinObject>> excluded;
    auto exclude = [&](const std::optional<std::string>& name) {
        if (!name) return;
        if (auto skin = GetSkinWithName(*name)) excluded.push_back(skin);
    };
    if (ignoreDailyMissionGift) exclude(save->dailyMissionsGift);
    if (ignoreNextProgressionGift) exclude(save->nextProgressionGift);
    // The skin gift is read from the third daily reward, so the size is checked before index 2 is
    // used.
    if (ignoreDailyRewardGift && save->DailyRewards && save->DailyRewards->size() == 3)
        exclude((*save->DailyRewards)[2].SkinGift);
    // Compares pointers, not names. This works because GetSkinWithName and the lists built by Init
    // hand out the same shared objects.
    auto isExcluded = [&](const std::shared_ptr<SkinObject>& skin) {
        return std::find(excluded.begin(), excluded.end(), skin) != excluded.end();
    };

    if (SkinUnlockOrder && !SkinUnlockOrder->empty()) {
        for (const std::string& piece : SplitOrder(*SkinUnlockOrder)) {
            // Turns the loosely typed piece into the exact catalogue name, which the exact search
            // below needs.
            std::optional<std::string> name = CheckName(piece);
            if (!name) continue;
            std::shared_ptr<SkinObject> skin = GetSkinWithName(*name);
            if (!skin || isExcluded(skin) || IsSkinUnlocked(skin.get()) || Contains(save->ProposedItems, skin->Name))
                continue;
            // Remembers the offer in the save, so the next call moves on to a later entry of the
            // order even while this skin is still locked.
            save->ProposedItems.push_back(skin->Name);
            return skin;
        }
    }
    // The draw is even over all the skins gathered, not over rarities: with 8 locked skins of
    // rarity 0 and 2 of rarity 1, a rarity 1 skin comes up 2 times in 10. Skins already proposed
    // can come up here again.
    SkinList candidates;
    for (int r = max; r >= min; --r)
        for (const auto& skin : GetAllLockedItems(r))
            if (!isExcluded(skin)) candidates.push_back(skin);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<SkinObject> ShopManager::GetSkinWithName(const std::string& name) {
    const ShopItems* items = Catalogue();
    if (!items) return nullptr;
    for (const auto& skin : items->CharacterSkins)
        if (skin && skin->Name == name) return skin;
    for (const auto& skin : items->RampSkins)
        if (skin && skin->Name == name) return skin;
    return nullptr;
}

// The number alone does not say which list it belongs to, as both count from 0. Null entries keep
// their place, so the index fits the catalogue list but not the per-rarity lists.
int ShopManager::GetSkinIndexWithName(const std::string& name) {
    const ShopItems* items = Catalogue();
    if (!items) return -1;
    for (size_t i = 0; i < items->CharacterSkins.size(); ++i)
        if (items->CharacterSkins[i] && items->CharacterSkins[i]->Name == name) return static_cast<int>(i);
    for (size_t i = 0; i < items->RampSkins.size(); ++i)
        if (items->RampSkins[i] && items->RampSkins[i]->Name == name) return static_cast<int>(i);
    return -1;
}

int ShopManager::GetSkinIndexWithSkin(const SkinObject* skin) {
    const ShopItems* items = Catalogue();
    if (!items || !skin) return -1;
    for (size_t i = 0; i < items->CharacterSkins.size(); ++i)
        if (items->CharacterSkins[i].get() == skin) return static_cast<int>(i);
    for (size_t i = 0; i < items->RampSkins.size(); ++i)
        if (items->RampSkins[i].get() == skin) return static_cast<int>(i);
    return -1;
}

std::string ShopManager::StandardizeName(const std::string& name) {
    std::string out;
    for (char c : name) {
        // The cast is needed because isspace and tolower are undefined for negative char values,
        // which bytes above 127 can be.
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) continue;
        out += static_cast<char>(std::tolower(u));
    }
    return out;
}

std::optional<std::string> ShopManager::CheckName(const std::string& name) {
    const ShopItems* items = Catalogue();
    if (!items) return std::nullopt;
    // Both sides are reduced to lower case without spaces, so " golden KNIGHT" finds "Golden
    // Knight". If two names reduce to the same text, the first in the catalogue wins.
    const std::string wanted = StandardizeName(name);
    for (const auto& skin : items->CharacterSkins)
        if (skin && StandardizeName(skin->Name) == wanted) return skin->Name;
    for (const auto& skin : items->RampSkins)
        if (skin && StandardizeName(skin->Name) == wanted) return skin->Name;
    return std::nullopt;
}

void ShopManager::GainCurrency(int value) {
    NivraSave* save = GameController::GameSave();
    if (!save) return;
    // The old balance is kept because the counter animates from it to the new one.
    const int before = save->CurrencyAmount;
    save->CurrencyAmount = SaturatingAdd(before, value);
    // Only gains count towards the earning mission, and with the full value even when the balance
    // is capped. This happens before Save so that one write holds both.
    if (GameController* game = GameController::Instance(); game && value > 0)
        game->IncrementDailyMissions(DailyMissionGoal::EarnXCoins, value);
    Save();
    ShowCoins(before, save->CurrencyAmount);
    RefreshButtons();
}

void ShopManager::SpendCurrency(int value) {
    NivraSave* save = GameController::GameSave();
    if (!save) return;
    const int before = save->CurrencyAmount;
    // Widening before the minus keeps the negation from overflowing, and the floor stops the
    // balance at zero: spending 80 from 50 leaves 0.
    save->CurrencyAmount = std::max(0, SaturatingAdd(before, -static_cast<int64_t>(value)));
    Save();
    ShowCoins(before, save->CurrencyAmount);
    RefreshButtons();
}

// Changes the save in memory only; writing it is left to the caller. The check at the top keeps a
// name from entering the list twice.
bool ShopManager::Grant(const SkinObject& skin) {
    NivraSave* save = GameController::GameSave();
    if (!save || IsSkinUnlocked(&skin)) return false;
    if (IsCharacter(&skin))
        save->UnlockedCharacterSkins.push_back(skin.Name);
    else if (IsRamp(&skin))
        save->UnlockedRampSkins.push_back(skin.Name);
    else
        return false;
    return true;
}

bool ShopManager::Record(const SkinObject& skin, bool bought) {
    NivraSave* save = GameController::GameSave();
    if (!save || !Grant(skin)) return false;
    // Runs only after a successful Grant, so a repeated unlock does not use up the first-purchase
    // flag. Gifts pass bought as false and leave the flag set.
    if (bought && save->NeverBought) {
        TrackingManager::LogAppEvent("firstBuy", static_cast<float>(save->LevelIdx),
                                     TrackingManager::Dimensions{{"Level", std::to_string(save->LevelIdx)}});
        save->NeverBought = false;
    }
    TrackingManager::LogAppEvent("SkinUnlocked", std::nullopt, TrackingManager::Dimensions{{"SkinName", skin.Name}});
    if (GameController* game = GameController::Instance()) game->IncrementDailyMissions(DailyMissionGoal::UnlockXSkins, 1);
    return true;
}

// The callback gets true at once for a skin already owned, otherwise after the pop-up's answer. It
// is not called for a null skin or when the unlock cannot be recorded, for example without a save.
void ShopManager::UnlockSkin(const std::shared_ptr<SkinObject>& skin, bool bought, AfterPopUpDelegate callback) {
    if (!skin) return;
    if (IsSkinUnlocked(skin.get())) {
        if (callback) callback(true);
        return;
    }
    if (!Record(*skin, bought)) return;
    // Written before the pop-up: a quit while it shows keeps the skin.
    Save();
    AskToEquip(skin, std::move(callback));
}

void ShopManager::AskToEquip(const std::shared_ptr<SkinObject>& skin, AfterPopUpDelegate callback) {
    // The pop-up may answer after this manager is gone. The token is tested before any member is
    // touched, and in that case the callback is dropped too.
    engine::LifeToken life = Life();
    auto answered = [this, life, skin, callback = std::move(callback)](bool equip) {
        if (life.Expired()) return;
        if (equip) SelectSkin(skin);
        Save();
        // True reports the unlock, not the choice: the callback gets it whether or not the player
        // equips the skin.
        if (callback) callback(true);
    };
    if (ShowNewSkinPopUp)
        ShowNewSkinPopUp(skin, std::move(answered));
    else
        answered(false);
}

void ShopManager::SelectSkin(const std::shared_ptr<SkinObject>& skin) {
    Haptic(HapticTypes::SelectionChange);
    PlaySound("MenuSelect", 0.15f);
    GameController* game = GameController::Instance();
    NivraSave* save = GameController::GameSave();
    if (skin && game && save) {
        // The controller puts the skin on now, while the name in the save is what IsSkinSelected
        // compares.
        if (IsCharacter(skin.get())) {
            game->SetCharacterSkin(skin->Name, true);
            save->SelectedCharacterSkin = skin->Name;
        } else if (IsRamp(skin.get())) {
            game->SetRampSkin(skin->Name);
            save->SelectedRampSkin = skin->Name;
        }
    }
    Save();
    RefreshPanels();
}

void ShopManager::UnlockEverySkin() {
    const ShopItems* items = Catalogue();
    if (!items) return;
    for (const auto& skin : items->CharacterSkins)
        if (skin) Grant(*skin);
    for (const auto& skin : items->RampSkins)
        if (skin) Grant(*skin);
}

int ShopManager::CurrentPagePrice() const {
    GameController* game = GameController::Instance();
    if (!game) return 0;
    return CurrentPage == 1 ? game->RampSkinCost() : game->CharacterSkinCost();
}

void ShopManager::OnUnlockRandomSkinClicked() {
    NivraSave* save = GameController::GameSave();
    // The flag blocks further clicks until the wheel has ended, so one purchase runs at a time.
    if (unlockAnimation_ || !save) return;
    // Read once, before the grant, so the amount checked against the balance is the amount
    // charged.
    const int price = CurrentPagePrice();
    if (save->CurrencyAmount < price) return;
    // Must be collected before Record, which unlocks the winner and would take it out of the list.
    SkinList candidates = GetAllLockedItemsInCurrentPage();
    if (candidates.empty()) return;
    PlaySound("Purchase", 0.8f);
    unlockAnimation_ = true;
    // The winner is drawn now and charged and granted in one write, so a quit
    // while the wheel turns never takes the coins without the skin.
    std::vector<int> steps;
    // With a single candidate there is nothing to spin, and the steps stay empty.
    if (candidates.size() > 1)
        for (int i = 0; i < kWheelSteps; ++i)
            steps.push_back(engine::Random::Range(0, static_cast<int>(candidates.size())));
    // The last step is the winner, so the wheel ends on the skin already granted. With 5
    // candidates and steps ending in 2, candidate 2 is won.
    const std::shared_ptr<SkinObject> winner = candidates[steps.empty() ? 0 : static_cast<size_t>(steps.back())];
    Record(*winner, true);
    // Copied here because the steps themselves are moved into the wheel below.
    wheelSteps_ = steps;
    const int before = save->CurrencyAmount;
    save->CurrencyAmount = std::max(0, SaturatingAdd(before, -static_cast<int64_t>(price)));
    Save();
    ShowCoins(before, save->CurrencyAmount);
    if (candidates.size() == 1) {
        unlockAnimation_ = false;
        AskToEquip(winner, nullptr);
        RefreshPanels();
        RefreshButtons();
    } else {
        RunWheel(std::move(candidates), std::move(steps));
    }
    Haptic(HapticTypes::ImpactMedium);
    // While the wheel runs the panels are left alone, since a refresh would show the winner early;
    // the wheel refreshes them when it ends.
    if (!unlockAnimation_) RefreshPanels();
}

void ShopManager::RunWheel(SkinList candidates, std::vector<int> steps) {
    struct Wheel {
        // A static function taking its arguments by value: the coroutine keeps its own copies
        // across the waits, whereas a lambda's captures would die with the lambda. The steps must
        // not be empty, as the last one is read after the loop.
        static engine::Routine Run(ShopManager* shop, SkinList candidates, std::vector<int> steps) {
            float pause = kWheelFirstPause;
            for (size_t i = 0; i < steps.size(); ++i) {
                PlaySound("MenuSelect", 0.1f, engine::Random::Range(0.8f, 1.2f));
                co_await engine::WaitSeconds{pause};
                // The growing pause slows the wheel down, from 0.02 s at the first step to about
                // 0.19 s at the thirtieth.
                pause *= kWheelPauseGrowth;
            }
            // Cleared before the refreshes, so that they see the purchase as finished.
            shop->unlockAnimation_ = false;
            shop->AskToEquip(candidates[static_cast<size_t>(steps.back())], nullptr);
            shop->RefreshPanels();
            shop->RefreshButtons();
            PlaySound("SkinUnlocked", 1);
        }
    };
    StartCoroutine(Wheel::Run(this, std::move(candidates), std::move(steps)));
}

void ShopManager::OnGetFreeCurencyButtonClickedInstant() {
    // The button's wiggle and feedback belong to the shop screen.
}

void ShopManager::OnGetFreeCurencyButtonClicked() {
    const float now = engine::Time::time();
    UIController* ui = UIController::Instance();
    const float spamDelay = ui ? ui->ButtonSpamDelay : 0.2f;
    // Ignored clicks do not restart the delay. At 0.2 s, after a click at 10.0 one at 10.15 is
    // dropped, but one at 10.3 counts, being 0.3 s after the last accepted click.
    if (now - lastFreeCoinsClick_ <= spamDelay) return;
    lastFreeCoinsClick_ = now;
    PlaySound("Coins", 0.3f);
    GameController* game = GameController::Instance();
    if (!game) return;
    // Credited at once; the coins that fly to the counter only show it.
    GainCurrency(game->FreeButtonValue);
}

}  // namespace Nivra
