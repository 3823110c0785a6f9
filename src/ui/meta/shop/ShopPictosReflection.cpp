/*
 * Registers ShopPictos for scripts, with its instance and the number of skins still queued.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/shop/ShopPictos.h"

namespace Nivra {

void RegisterShopPictosType() {
    WexScript::RegisterComponent<ShopPictos>("Nivra.ShopPictos")
        .Property("Instance", [] { return ShopPictos::Instance(); })
        .Method("Pending", &ShopPictos::Pending);
}

}  // namespace Nivra
