#pragma once
// A button whose click first plays an ad: its click is raised only after a
// successful interstitial or rewarded video.
#include <optional>
#include <string>

#include "ui/widgets/CustomButton.h"

namespace Nivra {

class AdButton : public CustomButton {
public:
    using AdTriggeredDelegate = engine::Event<>;
    AdTriggeredDelegate OnAdTriggered;
    std::optional<std::string> AdName;
    bool RequireAd = false;
    bool ShowIV = false;

    void Init(const std::string& label, const std::string& adId);
    void RefreshAdAvailable();
    void OnClick() override;
};

}  // namespace Nivra
