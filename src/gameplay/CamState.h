#pragma once
// The camera rig's modes; the values are stable.
namespace Nivra {

enum class CamState { Start = 0, Game = 1, Death = 2, Finish = 3, Jump = 4, Looping = 5, CollectingChest = 6, Shop = 7 };

}  // namespace Nivra
