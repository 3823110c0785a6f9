#pragma once
// A button whose click first plays an ad: its click is raised only after a
// successful interstitial or rewarded video. It shows its ad badge while an
// ad is required and is clickable only while an ad of its kind is available;
// the first refresh that finds it clickable in each showing records that the
// offer was suggested.
#include <optional>
#include <string>

#include "ui/widgets/CustomButton.h"

namespace Nivra {

class AdButton : public CustomButton {
public:
    using AdTriggeredDelegate = engine::Event<>;

    // The click needs an ad; false makes a plain button.
    bool RequireAd = true;
    // The ad is an interstitial (forced past its cool-down) instead of a rewarded video.
    bool ShowIV = false;
    // When set, replace the base's colours as the button starts.
    bool OverrideDefaultColor = false;
    engine::Color OverridenColor = engine::Color::white();
    bool OverrideDefaultUnactiveColor = false;
    engine::Color OverridenUnactiveColor = engine::Color::white();
    // The ad badge, shown while an ad is required.
    engine::Handle<engine::ui::Image> AdImage;
    // The placement handed to the ad manager and written into the analytics event.
    std::optional<std::string> AdName = std::string("rewardedVideo");
    // A further condition for being clickable.
    bool active = true;
    // Raised when a click starts an ad, whatever its outcome.
    AdTriggeredDelegate OnAdTriggered;
    // The suggestion has been recorded for this showing.
    bool triggerd = false;

    // An empty adId makes a plain button.
    void Init(const std::string& label, const std::string& adId);
    void RefreshAdAvailable();
    void OnClick() override;

    AdButton() = default;
    // Settings only: subscribers are code and stay with the original.
    AdButton(const AdButton& other);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    bool ReceivesFrameCalls() const override { return true; }

private:
    void OnAdResult(bool success);
    void ShowBadge(bool show);
};

}  // namespace Nivra
