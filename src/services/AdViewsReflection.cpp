// The simulated ad network's card and banner: visible to scripts as
// components, nothing to call.
#include "script/live/ComponentReflection.h"
#include "services/AdBannerView.h"
#include "services/AdCardView.h"

namespace Nivra {

void RegisterAdCardViewType() { WexScript::RegisterComponent<AdCardView>("Nivra.AdCardView"); }

void RegisterAdBannerViewType() { WexScript::RegisterComponent<AdBannerView>("Nivra.AdBannerView"); }

}  // namespace Nivra
