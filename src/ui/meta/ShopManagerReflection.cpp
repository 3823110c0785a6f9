#include "script/live/ComponentReflection.h"
#include "ui/meta/ShopManager.h"

namespace Nivra {

void RegisterShopManagerType() {
    using S = ShopManager;
    WexScript::RegisterComponent<S>("Nivra.ShopManager")
        .Property("Instance", [] { return S::Instance(); })
        .Field("IsOpened", &S::IsOpened)
        .Method("GetSkinIndexWithName", &S::GetSkinIndexWithName)
        .Method("GetPurchasedCharacterSkinCount", &S::GetPurchasedCharacterSkinCount)
        .Method("GetPurchasedRampSkinCount", &S::GetPurchasedRampSkinCount)
        .Method("Standardise", &S::Standardise);
}

}  // namespace Nivra
