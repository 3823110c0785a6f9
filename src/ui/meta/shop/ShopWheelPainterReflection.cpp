/*
 * Registers the wheel painter with the script layer and exposes its painting state as a method.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/shop/ShopWheelPainter.h"

namespace Nivra {

void RegisterShopWheelPainterType() {
    WexScript::RegisterComponent<ShopWheelPainter>("Nivra.ShopWheelPainter")
        .Method("IsPainting", &ShopWheelPainter::IsPainting);
}

}  // namespace Nivra
