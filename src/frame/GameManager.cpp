/*
 * Does the start-up work that needs no save type: it dresses the loading screen, tells whether the
 * wait for the configuration is over, and passes the stored consent on. GameManager calls
 * PrepareLoadingScreen first, polls ConfigLoaded until it returns true, and calls HandOnConsent
 * after the save and the UI frame. A missing UI frame, configuration client or consent record is
 * logged as a warning and start-up goes on.
 */
#include "frame/GameManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Nivra {

void GameManagerStartup::PrepareLoadingScreen(const GameManagerBase& manager) {
    IdleUI* ui = IdleUI::Instance();
    if (!ui) {
        engine::Log::Warning("Startup> no UI frame: no loading screen");
        return;
    }
    engine::ui::Image* background = ui->LoadingBGImage.Get();
    if (!background) {
        engine::Log::Warning("Startup> the UI frame has no loading screen");
        return;
    }
    background->SetColor(manager.LoadingBGColor);
    // The splash is shown only when both the image and a sprite for it exist; otherwise it is left
    // as it was.
    if (engine::ui::Image* splash = ui->LoadingSplashImage.Get(); splash && manager.LoadingSplashImage) {
        splash->SetSprite(manager.LoadingSplashImage);
        splash->gameObject()->SetActive(true);
    }
    background->gameObject()->SetActive(true);
    if (engine::ui::Text* text = ui->LoadingText.Get()) text->gameObject()->SetActive(true);
}

bool GameManagerStartup::ConfigLoaded() {
    ConfigManager* config = ConfigManager::Instance();
    if (config) return config->IsLoaded();
    // Without a client there is nothing to wait for: defaults stand.
    static bool warned = false;
    // The static flag limits this warning to one per run, however often the method is called.
    if (!warned) engine::Log::Warning("Startup> no configuration client, going on without one");
    warned = true;
    return true;
}

PlayerData GameManagerStartup::HandOnConsent() {
    PlayerData consent;
    JsonLoad<PlayerData> loaded = JSONUtils::LoadJson<PlayerData>(PlayerData::kFileName);
    if (loaded.value)
        consent = *loaded.value;
    else
        engine::Log::Warning(std::string("Startup> no usable ") + PlayerData::kFileName + ", consent defaults used");
    Corvane* sdk = Corvane::Instance();
    sdk->SetTermsAndConditionsAcceptance(consent.hasAccepted);
    sdk->SetTailoredAdsConsentGranted(consent.personalisedAds);
    sdk->SetAnalyticsTrackingConsentGranted(consent.analyticsOn);
    // Takes the same flag as the SDK call above, so both follow one answer.
    TrackingManager::UseAnalytics = consent.analyticsOn;
    return consent;
}

const std::vector<std::string>& GameManagerStartup::GdprZones() {
    static const std::vector<std::string> zones = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                                   "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                                   "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "UK", "GB"};
    return zones;
}

}  // namespace Nivra
