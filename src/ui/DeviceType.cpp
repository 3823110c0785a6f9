/*
 * Sorts a screen by height over width: 1080 x 2400 gives 2.22, hence iPhoneX, and a zero width
 * gives iPhone.
 */
#include "ui/DeviceType.h"

namespace Nivra {

DeviceType DeviceTypeOf(int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return DeviceType::iPhone;
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (ratio <= 1.3433334f) return DeviceType::iPad;
    if (ratio > 2.0444443f) return DeviceType::iPhoneX;
    return DeviceType::iPhone;
}

}  // namespace Nivra
