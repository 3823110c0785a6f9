// The end screen: the won level's timeline (world map, backdrop, high score,
// top-percent badge, coins earned, gift progress), one collect choice, the
// coins flying home and the way out (start screen, chest room or the gift
// offer).
//
// The level's coins were credited at the landing; here they only fly. The
// one credit of this screen, the video bonus, is made when the video reports
// success, before any coin moves.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GameController.h"
#include "frame/NivraSave.h"
#include "services/AdsManager.h"
#include "services/GameAnalytics.h"
#include "services/LocalizationManager.h"
#include "services/SimpleSoundManager.h"
#include "services/TrackingManager.h"
#include "ui/UIController.h"
#include "ui/meta/RampSkinObject.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/SkinObject.h"
#include "ui/meta/chestroom/ChestRoom.h"
#include "ui/meta/shop/SkinPhotoBooth.h"
#include "ui/meta/shop/UnlockSkinPopUp.h"
#include "ui/widgets/CollectButton.h"
#include "ui/widgets/UIUtility.h"
#include "ui/worldmap/WorldMap.h"

namespace Nivra {

namespace {

// Seconds after InitEndScreen, not after the previous step, so moving one entry leaves the others
// in place. The gift step at 1.6 s starts a bar that fills for 1.5 s, so the collect choice comes
// at about 3.1 s.
constexpr float kMapAt = 0, kBGAt = 0.8f, kHighScoreAt = 1.0f, kBadgeAt = 1.2f, kCoinsAt = 1.4f, kGiftAt = 1.6f;
constexpr float kBGAlpha = 0.5f, kBGFadeSeconds = 0.2f;
constexpr float kBlockFromScale = 0.5f, kBlockSeconds = 0.2f;
constexpr float kCoinCountSeconds = 0.5f;
constexpr float kGiftFillSeconds = 1.5f;
constexpr int kGiftRarityMin = 1, kGiftRarityMax = 3;
constexpr int kKeysForChestRoom = 2;  // more than this many keys
// Counted in won end screens. An offer sets the counter to 4 and InitEndScreen takes 1 off per
// win, so the next four wins see 3, 2, 1 and 0, and the fourth may offer the video again.
constexpr int kRVMultCooldown = 4;
// The count also sets the length of the sequence: 30 coins at 0.05 s apart take 1.5 s to launch,
// 20 coins take 1.0 s.
constexpr int kCoinsFlying = 30, kCoinsFlyingWithBonus = 20;
constexpr float kCoinDelayStep = 0.05f, kCoinFlySeconds = 0.3f;
constexpr int kLevelGainDimensionCap = 100;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Rounds down, so a bar at 59.9 reads "59%" and does not announce a step before it is reached.
std::string Percent(float value) { return std::to_string(static_cast<int>(std::floor(value))) + "%"; }

std::string Plus(float value) { return "+" + std::to_string(static_cast<long long>(std::floor(value))); }

// Turns an empty order setting into "no order", so the shop is not handed an empty string as if it
// were a list.
std::optional<std::string> OrderOrNone(const std::string& order) {
    if (order.empty()) return std::nullopt;
    return order;
}

// Without a game manager nothing is written and the changed values stay in memory only.
void Save() {
    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->SaveGame();
}

}  // namespace

// A missing delay counts as 0. The wait is itself an end-screen step, so a reset or an exit before
// it fires cancels the screen's opening too.
void UIController::Instance_OnLevelEnded(std::optional<float> delay) {
    // The level's own screen goes; the end screen follows once the landing has been seen.
    KillEndScreenSteps();
    // InitEndScreen comes before ShowScreen so that the previous level's blocks, texts and flags
    // are reset before the screen is presented.
    EndScreenAfter(delay.value_or(0), [this] {
        InitEndScreen(true, false, false);
        ShowScreen(ScreenType::EndScreen, true, false);
    });
}

void UIController::Instance_OnCrossTheLine(std::optional<float>) {}

// Each call is scheduled on its own, measured from now, and its handle is kept so that all pending
// steps can be cancelled together. Life() ties the step to this controller, which the callbacks
// capture as a bare pointer.
void UIController::EndScreenAfter(float seconds, std::function<void()> step) {
    _endSteps.push_back(engine::DelayedCalls::Main().Call(seconds, std::move(step), true, Life()));
}

// Cancels delayed steps only; a tween that a step has already started is not in this list.
void UIController::KillEndScreenSteps() {
    for (const engine::DelayedCallHandle& step : _endSteps) engine::DelayedCalls::Main().Kill(step);
    _endSteps.clear();
}

// The pop-in shared by the blocks: from half size to full size in 0.2 s. A null block is ignored,
// so callers can pass the result of Get() directly.
void UIController::ShowBlock(engine::GameObject* block) {
    if (!block) return;
    block->SetActive(true);
    engine::Transform* t = block->transform();
    // A block can be shown again while its last pop is still running; without the kill, two tweens
    // would drive the same scale.
    engine::DOKill(t);
    t->SetLocalScale(engine::Vector3(kBlockFromScale, kBlockFromScale, kBlockFromScale));
    engine::DOScale(t, 1.0f, kBlockSeconds).SetUpdate(true);
}

// The result is a localisation key, not the text to show. The empty check must come first because
// an empty list has no valid index, and the index relies on Range leaving out its upper bound.
std::string UIController::GetRandomFeedback(bool first) const {
    const std::vector<std::string>& lines = first ? WinFeedbackMessages : LoseFeedbackMessages;
    if (lines.empty()) return {};
    return lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
}

// Later rows overwrite earlier ones, so the thresholds have to rise from Top4 to Top1. With
// thresholds 100, 200, 300 and 400, a score of 250 passes the first two and gets the Top3 percent.
// The comparison is strict: exactly 200 still gets the Top4 percent.
float UIController::ScorePanelPercent(float score, const GameController& game) {
    const std::pair<float, float> rows[] = {{game.ScoreForTop4ScorePanel, game.Top4ScorePanelPercent},
                                            {game.ScoreForTop3ScorePanel, game.Top3ScorePanelPercent},
                                            {game.ScoreForTop2ScorePanel, game.Top2ScorePanelPercent},
                                            {game.ScoreForTop1ScorePanel, game.Top1ScorePanelPercent}};
    float percent = 0;
    for (const auto& [above, rowPercent] : rows)
        if (score > above) percent = rowPercent;
    return percent;
}

// Brings the screen back to a blank state for either outcome, then splits: a lost level shows only
// its feedback line, a won one updates the save and schedules the timeline. _reviveShown is not
// reset here; the ways out of the screen clear it.
void UIController::InitEndScreen(bool won, bool showRevive, bool unlockSkin) {
    (void)showRevive;
    (void)unlockSkin;
    // Must come before the reset, or steps and countdowns left from an earlier end screen could
    // fire into the new one.
    KillEndScreenSteps();
    _reviveTween.Kill();
    _reviveCountTween.Kill();
    _endScreenClicked = false;
    _upgradableGain = false;
    _showChestRoom = false;
    // Clearing the pending flags also makes the bonus video's answer from an earlier screen count
    // for nothing, since its callback checks the flag first.
    _bonusVideoPending = false;
    _reviveVideoPending = false;
    _reviveNoThanksShown = false;
    SetShown(EndScreen.Get(), true);
    if (Nivra::CollectButton* collect = CollectButton.Get()) {
        collect->Hide();
        collect->gameObject()->SetActive(false);
    }
    SetShown(TapToPlay.Get(), false);
    if (engine::ui::Text* noThanks = NoThanksObject.Get()) {
        // Made transparent as well as inactive, so activating it later does not flash it at full
        // strength.
        noThanks->SetColor(noThanks->color().WithAlpha(0));
        noThanks->gameObject()->SetActive(false);
    }
    SetShown(ReviveWidget.Get(), false);
    if (Nivra::WorldMap* map = WorldMap.Get()) map->Close();
    for (engine::GameObject* block : {GiftRoot.Get(), CoinRewardRoot.Get(), ScorePanelRoot.Get(), HighScoreRoot.Get()})
        SetShown(block, false);
    if (engine::ui::Image* bg = BG.Get()) bg->gameObject()->SetActive(false);
    if (UnlockSkinPopUp* offer = UnlockEndLevelSkinPopUp.Get()) offer->Hide();
    if (engine::ui::Text* text = ReviveText.Get()) text->gameObject()->SetActive(false);
    // The line is chosen here for both outcomes, but only a loss shows it now. After a win it
    // stays hidden until the backdrop step brings it in.
    if (engine::ui::Text* feedback = FeedbackText.Get()) {
        const std::string key = GetRandomFeedback(won);
        feedback->SetText(key.empty() ? std::string() : LocalizationManager::Text(key));
        feedback->gameObject()->SetActive(false);
        if (!won) ShowBlock(feedback->gameObject());
    }
    if (!won) return;

    NivraSave* save = GameController::GameSave();
    const GameController* game = GameController::Instance();
    if (save) {
        const engine::DateTime now = engine::DateTime::Now();
        if (save->FirstTimeDailyMissionsShownToday.Day() < now.Day()) {
            ShowDailyMissionsForFirstTimeToday = true;
            save->FirstTimeDailyMissionsShownToday = now;
        }
        // One step per won end screen, not per offer. The value may run below 0, which is why
        // ShowCollectButton tests for 0 or less.
        save->RVMultCooldown -= 1;
        Save();
        // The level's coins are in the wallet already: the counter starts below them and rolls up as they land.
        if (game) RefreshCurrency(save->CurrencyAmount - static_cast<int>(std::floor(game->LastScore)));
    }

    // Fixed at this moment and captured by the badge step, whereas ShowHighScoreDisplay is read
    // only when its own step runs.
    const bool showBadge = ShowScorePanelDisplay;
    EndScreenAfter(kMapAt, [this] {
        if (Nivra::WorldMap* map = WorldMap.Get()) map->Show(true);
    });
    // The backdrop starts at alpha 0 because it may still hold the 0.5 it faded to on the last end
    // screen.
    EndScreenAfter(kBGAt, [this] {
        if (engine::ui::Image* bg = BG.Get()) {
            bg->gameObject()->SetActive(true);
            bg->SetColor(bg->color().WithAlpha(0));
            engine::DOFade(bg, kBGAlpha, kBGFadeSeconds).SetUpdate(true);
        }
        if (engine::ui::Text* feedback = FeedbackText.Get()) ShowBlock(feedback->gameObject());
    });
    EndScreenAfter(kHighScoreAt, [this] {
        if (ShowHighScoreDisplay) ShowHighScore();
    });
    EndScreenAfter(kBadgeAt, [this, showBadge] {
        if (showBadge) ShowScorePanel();
    });
    EndScreenAfter(kCoinsAt, [this] { ShowCoinReward(); });
    EndScreenAfter(kGiftAt, [this] { GiftStep(); });
}

// The record is updated before the text is built, so both texts show the record as it now stands.
// A score of 1250.8 against 1200 stores 1250 under "NewHighscoreX"; a score of 900 leaves 1200
// under "HighscoreX".
void UIController::ShowHighScore() {
    NivraSave* save = GameController::GameSave();
    const GameController* game = GameController::Instance();
    if (!save || !game) return;
    ShowBlock(HighScoreRoot.Get());
    std::string key = "HighscoreX";
    if (game->LastScore > static_cast<float>(save->HighScore)) {
        save->HighScore = static_cast<int32_t>(std::floor(game->LastScore));
        Save();
        key = "NewHighscoreX";
    }
    if (engine::ui::Text* text = HighScoreText.Get())
        text->SetText(LocalizationManager::FormatText(key, {std::to_string(save->HighScore)}));
}

void UIController::ShowScorePanel() {
    const GameController* game = GameController::Instance();
    if (!game) return;
    const float percent = ScorePanelPercent(game->LastScore, *game);
    // Returns before ShowBlock, so a score without a badge leaves the panel hidden, as
    // InitEndScreen set it.
    if (percent <= 0) return;
    ShowBlock(ScorePanelRoot.Get());
    if (engine::ui::Text* text = ScorePanelText.Get()) text->SetText("Top " + Percent(percent));
}

// Shows and reports the level's gain but credits nothing. The event is sent before the text is
// looked up, so a layout without the text still reports the gain.
void UIController::ShowCoinReward() {
    const GameController* game = GameController::Instance();
    const NivraSave* save = GameController::GameSave();
    if (!game || !save) return;
    ShowBlock(CoinRewardRoot.Get());
    const float to = std::floor(game->LastScore);
    // The level dimension stops at 100, so level 250 is reported as "100" and the number of
    // distinct values stays bounded.
    TrackingManager::LogAppEvent(
        "LevelGain", to,
        TrackingManager::Dimensions{{"lvl", std::to_string(std::min(kLevelGainDimensionCap, save->LevelIdx))}});
    engine::ui::Text* text = CoinRewardText.Get();
    if (!text) return;
    text->SetText(Plus(0));
    // The tween outlives this call, so it holds a handle and looks the text up on each step
    // instead of keeping a raw pointer.
    engine::Handle<engine::ui::Text> h = text;
    engine::TweenManager::Main()
        .Value(0, to, kCoinCountSeconds, [h](float v) {
            if (engine::ui::Text* t = h.Get()) t->SetText(Plus(v));
        }, text, text->Life())
        .SetUpdate(true);
}

// A gift is picked only when none is stored, and its name is saved before the bar moves. The same
// skin therefore stays the goal over several levels, until it is unlocked or refused.
void UIController::GiftStep() {
    NivraSave* save = GameController::GameSave();
    const GameController* game = GameController::Instance();
    ShopManager* shop = ShopManager::Instance();
    if (!save || !game) return;
    if (!save->nextProgressionGift) {
        // A missing shop also gives null here and takes the same path as having no gift left.
        std::shared_ptr<SkinObject> gift =
            shop ? shop->GetLockedItemInRarityRange(kGiftRarityMin, kGiftRarityMax,
                                                    OrderOrNone(game->ProgressSkinUnlockOrder), true, true, true)
                 : nullptr;
        if (!gift) {
            // Every gift skin is owned: the bar is gone for good and the count only grows.
            save->GiftRatio += 1;
            // The count, raised from 0 or more, is now above 0. ShowCollectButton reads 0 as "the
            // bar just filled", so this path goes on to an ordinary collect choice.
            Save();
            SetShown(GiftRoot.Get(), false);
            ShowCollectButton();
            return;
        }
        save->nextProgressionGift = gift->Name;
        Save();
    }
    ProgressGift();
}

// Advances the stored step first and animates afterwards from local copies. With 5 steps, a stored
// 2 becomes 3 and the bar runs from 0.4 to 0.6, 40% to 60%. A stored 4 gives 5, so 0 is saved
// while the bar still runs from 0.8 to 1.0.
void UIController::ProgressGift() {
    NivraSave* save = GameController::GameSave();
    if (!save) return;
    // The floor of 1 keeps the divisions below valid when NbSteps is 0 or negative.
    const float steps = static_cast<float>(std::max(1, NbSteps));
    const int old = save->GiftRatio;
    save->GiftRatio += 1;
    const int now = save->GiftRatio;
    // The saved 0 doubles as the signal to ShowCollectButton that the gift is earned. `now` keeps
    // the unreduced value because the bar still has to reach its end.
    if (now > NbSteps - 1) save->GiftRatio = 0;  // earned
    // Written before the bar moves: a quit now keeps this level's step.
    Save();

    const float from = static_cast<float>(old) / steps, to = static_cast<float>(now) / steps;
    // Copied into the tween, so it captures only `this` and finds the elements anew each time. Any
    // of the four may be missing without stopping the others.
    auto show = [this](float fill, float percent) {
        if (engine::ui::RawImage* image = GiftImage.Get()) image->SetFloat("_Fill", fill);
        if (engine::ui::Image* bar = GiftFill.Get()) bar->SetFillAmount(fill);
        if (engine::ui::Image* icon = GiftFillIcon.Get()) icon->SetFillAmount(fill);
        if (engine::ui::Text* text = GiftText.Get()) text->SetText(Percent(percent));
    };
    // Puts the old progress in place before the block appears, so it does not open with the fill
    // of an earlier level.
    show(from, 100 / steps * static_cast<float>(old));
    if (SkinPhotoBooth* booth = SkinPhotoBooth::Instance(); booth && save->nextProgressionGift) {
        const engine::ui::Image* bg = GiftBG.Get();
        booth->Display3DSkin(ShopManager::GetSkinWithName(*save->nextProgressionGift),
                             bg ? bg->color() : engine::Color::white(), Skin3DDiplayMode::Fill);
    }
    // The booth's picture when it has one; the gift icon's own fill shows the progress meanwhile.
    if (engine::ui::RawImage* image = GiftImage.Get()) image->gameObject()->SetActive(image->texture != nullptr);
    ShowBlock(GiftRoot.Get());
    // One value from 0 to 1 drives both the fill and the percent, which keeps them in step. The
    // collect choice appears only on completion, after the player has seen the progress.
    engine::TweenManager::Main()
        .Value(0, 1, kGiftFillSeconds, [show, from, to, old, now, steps](float t) {
            show(from + (to - from) * t,
                 100 / steps * (static_cast<float>(old) + static_cast<float>(now - old) * t));
        }, GiftRoot.Get(), Life())
        .SetUpdate(true)
        .OnComplete([this] { ShowCollectButton(); });
}

// Picks one way on, in this order: the earned gift, the chest room, the bonus video, the plain
// collect. An earlier match hides the later ones, so a player with enough keys is not offered the
// video on that screen.
void UIController::ShowCollectButton() {
    Nivra::CollectButton* collect = CollectButton.Get();
    NivraSave* save = GameController::GameSave();
    if (!save) return;
    // Drops the handler of the previous end screen; otherwise one click would run the old choice
    // as well as the new one.
    if (collect) collect->OnButtonClicked.RemoveOwner(this);
    _upgradableGain = false;
    _showChestRoom = false;
    // Without a collect button this does nothing, while the choice made around it, including the
    // cool-down write, still stands.
    auto look = [this, collect](CollectButtonType type, std::function<void()> onClick) {
        if (!collect) return;
        collect->gameObject()->SetActive(true);
        collect->Show(type);
        Subscribe(collect->OnButtonClicked, std::move(onClick));
        ShowBlock(collect->gameObject());
    };
    if (save->GiftRatio == 0) {
        // The bar just filled: collect at once, then the gift. Counted as the
        // collect click, so no button or back press collects a second time.
        _endScreenClicked = true;
        StartCollectSequence(true);
        return;
    }
    ShopManager* shop = ShopManager::Instance();
    AdsManager* ads = AdsManager::Instance();
    // Only towards a chest room the scene has: a missing one would be a screen with no way out.
    if (save->KeyAmount > kKeysForChestRoom && shop && ChestRoomRoot &&
        shop->GetLockedItemInRarityRange(kGiftRarityMin, kGiftRarityMax, std::nullopt, true, true, true)) {
        // Needs at least 3 keys and a skin still locked. The flag is read again at the end of
        // StartCollectSequence, where it selects the exit.
        _showChestRoom = true;
        look(CollectButtonType::ChestRoom, [this] { OnCollectButtonClicked(); });
        return;
    }
    if (save->LevelIdx > 1 && ads && ads->IsRewardedAdAvailable() && save->RVMultCooldown <= 0) {
        // Charged when the offer is shown, not when it is accepted, so refusing the video starts
        // the cool-down as well.
        save->RVMultCooldown = kRVMultCooldown;
        Save();
        look(CollectButtonType::Ad, [this] { ShowRVAndMultiplyGain(); });
        GameAnalytics::NewDesignEvent("Rewarded:GainMultiplier:Suggested:" + std::to_string(save->LevelIdx));
        return;
    }
    look(CollectButtonType::Classic, [this] { OnCollectButtonClicked(); });
}

// Three guards: the time check drops double clicks, _endScreenClicked drops clicks after a
// collect, and the pending flag keeps a second request from starting while one is open.
void UIController::ShowRVAndMultiplyGain() {
    const float now = engine::Time::time();
    if (now - _lastBonusGainClickTime <= ButtonSpamDelay) return;
    _lastBonusGainClickTime = now;
    if (_endScreenClicked || _bonusVideoPending) return;
    _bonusVideoPending = true;
    auto answer = [this, life = Life()](bool success) {
        // One answer per request, and only while its end screen still waits.
        if (life.Expired() || !_bonusVideoPending) return;
        _bonusVideoPending = false;
        // The player may have refused and collected while the video was pending; the answer then
        // brings no bonus and no second collect.
        if (_endScreenClicked) return;
        // Set before the collect below, because StartCollectSequence reads it for the bonus and
        // the number of coins. A failed video still collects, just without the bonus.
        _upgradableGain = success;
        const GameController* game = GameController::Instance();
        if (success && game)
            if (ShopManager* shop = ShopManager::Instance()) shop->GainCurrency(game->EndAdScoreAdder);
        OnCollectButtonClicked();
    };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewarded("GainMultiplier", answer);
    else
        answer(false);
}

// _endScreenClicked lets one collect through per end screen, whichever button, video answer or
// refusal gets here first.
void UIController::OnCollectButtonClicked() {
    if (_endScreenClicked) return;
    _endScreenClicked = true;
    Nivra::CollectButton* collect = CollectButton.Get();
    UIUtility::OnButtonClicked(NoBump || !collect ? nullptr : collect->transform());
    // NoBump holds for one collect: the refusal button sets it so that the collect button does not
    // react to a press it did not get.
    NoBump = false;
    StartCollectSequence(false);
}

void UIController::OnNoThanksButtonClickedForRVMultiply() {
    NoBump = true;
    OnCollectButtonClicked();
}

// Purely the on-screen arrival of the coins, followed by the exit. With 30 coins the last one
// starts at 1.45 s and lands at 1.75 s, and the exit follows at 1.8 s. The timing depends on n,
// not on how many coins FlyCoin managed to create.
void UIController::StartCollectSequence(bool goToGetSkinScreen) {
    ClearFlyingCoins();
    FlyingCoins.clear();
    SimpleSoundManager::PlaySound("Coins", 0.3f);
    const GameController* game = GameController::Instance();
    const float score = game ? game->LastScore : 0;
    const int bonus = game && _upgradableGain ? game->EndAdScoreAdder : 0;
    const int n = _upgradableGain ? kCoinsFlyingWithBonus : kCoinsFlying;
    engine::ui::RectTransform* from = StartCoinRT.Get();
    engine::ui::RectTransform* to = CurrencyRoot.Get();
    for (int i = 0; i < n; ++i)
        if (engine::GameObject* coin = FlyCoin(from, to, kCoinDelayStep * static_cast<float>(i), kCoinFlySeconds))
            FlyingCoins.emplace_back(coin);
    // Rounded down, like the amount InitEndScreen held back from the counter. For a score of 120.7
    // and a bonus of 50, gain is 170, so a wallet that already holds 1000 rolls from 830 to 1000.
    const int base = static_cast<int>(std::floor(score));
    const int gain = base + bonus;
    if (bonus > 0)
        if (engine::ui::Text* text = CoinRewardText.Get()) {
            engine::Handle<engine::ui::Text> h = text;
            engine::TweenManager::Main()
                .Value(score, score + static_cast<float>(bonus), kCoinFlySeconds, [h](float v) {
                    if (engine::ui::Text* t = h.Get()) t->SetText(Plus(v));
                }, text, text->Life())
                .SetUpdate(true);
        }
    const float flight = kCoinDelayStep * static_cast<float>(n);
    // Waits for the flight time of one coin, so the counter starts to roll as the first coin lands
    // and keeps rolling while the rest arrive.
    EndScreenAfter(kCoinFlySeconds, [this, base, gain, flight] {
        // Nothing to credit: the coins are already in the wallet; they only arrive on screen.
        if (const NivraSave* save = GameController::GameSave())
            RefreshCurrencySmooth(save->CurrencyAmount - gain, save->CurrencyAmount, flight);
        // The landing credited the level's coins without the shop, so the coin goal counts them here.
        if (GameController* g = GameController::Instance(); g && base > 0) {
            g->IncrementDailyMissions(DailyMissionGoal::EarnXCoins, base);
            Save();
        }
    });
    // The gift offer comes before the chest room. After a filled bar _showChestRoom is still
    // false, because ShowCollectButton returned before testing the keys.
    EndScreenAfter(kCoinFlySeconds + flight, [this, goToGetSkinScreen] {
        ClearFlyingCoins();
        FlyingCoins.clear();
        if (goToGetSkinScreen)
            ProposeToEquipNewSkin();
        else if (_showChestRoom)
            GoToChestScreenFromEnd();
        else
            GoToStartScreenFromEnd();
    });
}

// Makes the offer only with a known skin, a video ready to play and a pop-up to show it in. When
// it falls back, the stored gift makes the next GiftStep skip its pick and fill the bar towards
// the same skin.
void UIController::ProposeToEquipNewSkin() {
    const NivraSave* save = GameController::GameSave();
    std::shared_ptr<SkinObject> skin =
        save && save->nextProgressionGift ? ShopManager::GetSkinWithName(*save->nextProgressionGift) : nullptr;
    AdsManager* ads = AdsManager::Instance();
    UnlockSkinPopUp* offer = UnlockEndLevelSkinPopUp.Get();
    if (!skin || !ads || !ads->IsRewardedAdAvailable() || !offer) {
        // The gift stays stored; its bar starts again from 0.
        GoToStartScreenFromEnd();
        return;
    }
    // Only the contents are cleared away. The current screen stays the end screen, which
    // GoToStartScreenFromEnd requires once the offer is answered.
    if (Nivra::CollectButton* collect = CollectButton.Get()) collect->gameObject()->SetActive(false);
    for (engine::GameObject* block : {CoinRewardRoot.Get(), GiftRoot.Get(), HighScoreRoot.Get(), ScorePanelRoot.Get()})
        SetShown(block, false);
    if (Nivra::WorldMap* map = WorldMap.Get()) map->Close();
    offer->Init(skin);
    offer->Show();
    TrackingManager::LogAppEvent("UnlockSkin_Prompt", std::nullopt, TrackingManager::Dimensions{{"id", skin->Name}});
}

void UIController::OnUnlockEndLevelSkinButtonClicked() {
    const float now = engine::Time::time();
    if (now - _lastSkinClickTime <= ButtonSpamDelay) return;
    _lastSkinClickTime = now;
    UnlockSkinPopUp* offer = UnlockEndLevelSkinPopUp.Get();
    // The pending flag is shared with the gain video, so the end screen has at most one of the two
    // requests open.
    if (!offer || !offer->IsShown() || _bonusVideoPending) return;
    UIUtility::OnButtonClicked(EndLevelSkinUnlockButton.Get());
    _bonusVideoPending = true;
    auto answer = [this, life = Life()](bool success) {
        if (life.Expired() || !_bonusVideoPending) return;
        _bonusVideoPending = false;
        // A failed video counts as a refusal and gives up the gift, unlike the case in
        // ProposeToEquipNewSkin where no video was available and the gift is kept.
        if (!success) {
            RefuseToUnlockEndLevelSkin();
            return;
        }
        // Looked up again rather than captured, because the pop-up, shop or save may have changed
        // by the time the video answers.
        UnlockSkinPopUp* o = UnlockEndLevelSkinPopUp.Get();
        std::shared_ptr<SkinObject> skin = o ? o->UnlockableSkin : nullptr;
        ShopManager* shop = ShopManager::Instance();
        NivraSave* save = GameController::GameSave();
        if (!skin || !shop || !save) {
            engine::Log::Warning("EndScreen> the gift skin is gone: nothing to unlock");
            RefuseToUnlockEndLevelSkin();
            return;
        }
        std::string id = skin->Name;
        // The events carry the name without spaces: "Red Board" would be sent as "RedBoard". The
        // stored name is untouched, since id is a copy.
        id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
        const bool ramp = dynamic_cast<const RampSkinObject*>(skin.get()) != nullptr;
        TrackingManager::LogAppEvent(ramp ? "RVUnlockRamp" : "RVUnlockSkin", std::nullopt,
                                     TrackingManager::Dimensions{{"id", id}});
        TrackingManager::LogAppEvent("RVUnlock", std::nullopt, TrackingManager::Dimensions{{"id", id}});
        SetShown(EndScreen.Get(), false);
        if (o) o->Hide();
        // Cleared before the unlock writes the save: the skin and the spent gift go in one write.
        save->nextProgressionGift.reset();
        // The exit waits for the unlock's callback. It checks life again because the controller
        // may be gone by then.
        shop->UnlockSkin(skin, false, [this, life = Life()](bool) {
            if (!life.Expired()) GoToStartScreenFromEnd();
        });
        Save();
    };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewarded("unlockEndLevelSkin", answer);
    else
        answer(false);
}

// Serves both the refusal and the failed video. With the stored name cleared, the next GiftStep
// picks a gift afresh.
void UIController::RefuseToUnlockEndLevelSkin() {
    if (UnlockSkinPopUp* offer = UnlockEndLevelSkinPopUp.Get()) offer->Hide();
    if (NivraSave* save = GameController::GameSave()) save->nextProgressionGift.reset();
    Save();
    GoToStartScreenFromEnd();
}

// Cleans up without changing the current screen, so both exits call it after their own check and
// before OnEndScreenButton, and no end-screen step is left to fire into the next screen.
void UIController::LeaveEndScreen() {
    KillEndScreenSteps();
    _reviveTween.Kill();
    _reviveCountTween.Kill();
    if (engine::ui::Text* text = ReviveText.Get()) text->gameObject()->SetActive(false);
    ClearFlyingCoins();
    FlyingCoins.clear();
    SetShown(ReviveWidget.Get(), false);
    SetShown(EndScreen.Get(), false);
    if (UnlockSkinPopUp* offer = UnlockEndLevelSkinPopUp.Get()) offer->Hide();
    // A video still running may answer after this; with the flags down, the end screen's bonus and
    // skin callbacks drop that answer.
    _bonusVideoPending = false;
    _reviveVideoPending = false;
}

// Covers a change of screen that did not go through the two exits below. The log line appears only
// if the root is still active, which tells such a change from a normal exit.
void UIController::OnEndScreenLeft() {
    if (_currentScreen == ScreenType::EndScreen) return;
    // Its own ways out have closed it already.
    if (const engine::GameObject* root = EndScreen.Get(); root && root->activeSelf())
        engine::Log::Info("EndScreen> another screen took its place: closed");
    LeaveEndScreen();
    _reviveShown = false;
}

void UIController::GoToStartScreenFromEnd() {
    // Once per end screen: a second way out would generate the next level twice.
    if (_currentScreen != ScreenType::EndScreen) return;
    LeaveEndScreen();
    OnEndScreenButton(ScreenType::StartScreen);
    _reviveShown = false;
}

// Reached only when ShowCollectButton set _showChestRoom, so a chest room existed when the choice
// was made. The screen check guards against a repeated exit, as in GoToStartScreenFromEnd.
void UIController::GoToChestScreenFromEnd() {
    if (_currentScreen != ScreenType::EndScreen) return;
    LeaveEndScreen();
    OnEndScreenButton(ScreenType::ChestRoom);
    _reviveShown = false;
}

}  // namespace Nivra
