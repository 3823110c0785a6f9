/*
 * Switches the shine off on enabling unless an ad is ready.
 */
#include "ui/widgets/ShineImage.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"

namespace Nivra {

void ShineImage::RemapReferences(const engine::CloneMap& map) { Shine = map.Remap(Shine); }

void ShineImage::OnEnable() {
    AdsManager* ads = AdsManager::Instance();
    // A missing ads manager counts as no ad ready.
    if (ads && ads->IsRewardedAdAvailable()) return;
    if (engine::ui::Image* shine = Shine.Get()) shine->SetEnabled(false);
}

}  // namespace Nivra
