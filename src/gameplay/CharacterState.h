#pragma once
// What a riding character is doing; the values are stable.
namespace Nivra {

enum class CharacterState { Idle = 0, Walking = 1, Digging = 2, Falling = 3, Sliding = 4, Recovering = 5 };

}  // namespace Nivra
