#pragma once
// The screens of the screen controller; the values are stable.
namespace Nivra {

enum class ScreenType { GameScreen = 0, StartScreen = 1, EndScreen = 2, ChestRoom = 3 };

}  // namespace Nivra
