/*
 * Puts an ad between a press and the click that the base button raises. Update runs
 * RefreshAdAvailable, which sets the badge and the clickable state from the ad manager, so the
 * button follows availability as it changes. OnClick asks for the ad and returns; the result
 * arrives through OnAdResult, and only a success reaches the base click with its handlers and
 * save.
 */
#include "ui/widgets/AdButton.h"

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/GameManagerBase.h"
#include "frame/NivraSave.h"
#include "services/AdsManager.h"
#include "services/GameAnalytics.h"

namespace Nivra {

namespace {
// A missing manager or save, or a save of another type, gives level 0 instead of stopping the
// analytics event.
std::string LevelText() {
    GameManagerBase* manager = GameManagerBase::Instance();
    GenericSaveBase* root = manager ? manager->GetSave() : nullptr;
    auto* record = root ? dynamic_cast<NivraSave*>(root->GetSave()) : nullptr;
    return std::to_string(record ? record->LevelIdx : 0);
}
}  // namespace

// triggerd is not copied, so a clone starts with its suggestion unrecorded.
AdButton::AdButton(const AdButton& o)
    : CustomButton(o),
      RequireAd(o.RequireAd),
      ShowIV(o.ShowIV),
      OverrideDefaultColor(o.OverrideDefaultColor),
      OverridenColor(o.OverridenColor),
      OverrideDefaultUnactiveColor(o.OverrideDefaultUnactiveColor),
      OverridenUnactiveColor(o.OverridenUnactiveColor),
      AdImage(o.AdImage),
      AdName(o.AdName),
      active(o.active) {}

void AdButton::RemapReferences(const engine::CloneMap& map) {
    CustomButton::RemapReferences(map);
    AdImage = map.Remap(AdImage);
}

// An id also switches RequireAd back on, so Init can turn a plain button into an ad button as well
// as the reverse.
void AdButton::Init(const std::string& label, const std::string& adId) {
    CustomButton::Init(label);
    if (adId.empty()) {
        AdName.reset();
        RequireAd = false;
    } else {
        AdName = adId;
        RequireAd = true;
    }
    RefreshAdAvailable();
}

void AdButton::ShowBadge(bool show) {
    engine::ui::Image* badge = AdImage.Get();
    if (!badge) return;
    // A badge drawn by the button's own object is only hidden, never the button with it.
    if (badge->gameObject() == gameObject())
        badge->SetEnabled(show);
    else if (badge->gameObject()->activeSelf() != show)
        badge->gameObject()->SetActive(show);
}

void AdButton::RefreshAdAvailable() {
    AdsManager* ads = AdsManager::Instance();
    if (!RequireAd || !ads) {
        ShowBadge(false);
        // An earlier refresh may have found no ad and left the button unclickable; turning plain
        // has to undo that.
        SetIsClickable(true);
        return;
    }
    ShowBadge(true);
    const bool available = ShowIV ? ads->IsInterstitialAdAvailable() : ads->IsRewardedAdAvailable();
    SetIsClickable(available && active);
    // triggerd keeps the repeated refreshes from sending the event again. At level 3 with the
    // default name it reads Rewarded:rewardedVideo:Suggested:3, with the same prefix for
    // interstitials.
    if (IsClickable() && !triggerd) {
        GameAnalytics::NewDesignEvent("Rewarded:" + AdName.value_or("") + ":Suggested:" + LevelText());
        triggerd = true;
    }
}

void AdButton::OnEnable() {
    RefreshAdAvailable();
    // A new showing: the next refresh that finds the button clickable suggests the offer again.
    triggerd = false;
}

void AdButton::Start() {
    if (OverrideDefaultColor) ActiveColor = OverridenColor;
    if (OverrideDefaultUnactiveColor) UnactiveColor = OverridenUnactiveColor;
    RefreshAdAvailable();
    // SetIsClickable redraws only when the state changes, so the colours replaced above need this
    // explicit Refresh.
    Refresh();
}

void AdButton::Update() { RefreshAdAvailable(); }

void AdButton::OnAdResult(bool success) {
    // The qualified call goes straight to the base click; the virtual one would ask for another
    // ad.
    if (success) CustomButton::OnClick();
    RefreshAdAvailable();
}

void AdButton::OnClick() {
    if (!enabled()) return;
    AdsManager* ads = AdsManager::Instance();
    // Without an ad manager the button shows no badge and acts as the plain button it looks like.
    if (!RequireAd || !ads) {
        CustomButton::OnClick();
        return;
    }
    if (OnAdTriggered.Count() > 0) OnAdTriggered.Raise();
    const std::string placement = AdName.value_or("");
    // The answer may come after the button is gone (its screen closed during the ad).
    auto answer = [this, life = Life()](bool success) {
        if (life.Alive()) OnAdResult(success);
    };
    if (ShowIV) {
        ads->ShowInterstitial(
            placement,
            [answer](bool success) {
                engine::Log::Info(std::string("Success : ") + (success ? "True" : "False"));
                answer(success);
            },
            true);
    } else {
        ads->ShowRewarded(placement, answer);
    }
    RefreshAdAvailable();
}

}  // namespace Nivra
