#pragma once
// The device's shape class, chosen once from the screen's proportions.
namespace Nivra {

enum class DeviceType { iPhone = 0, iPhoneX = 1, iPad = 2 };

// height / width as a 32-bit float: up to 1.3433334 a wide screen, above
// 2.0444443 a tall one, else an ordinary phone.
DeviceType DeviceTypeOf(int screenWidth, int screenHeight);

}  // namespace Nivra
