#include "ui/widgets/AdButton.h"

namespace Nivra {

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

void AdButton::RefreshAdAvailable() {}

void AdButton::OnClick() { CustomButton::OnClick(); }

}  // namespace Nivra
