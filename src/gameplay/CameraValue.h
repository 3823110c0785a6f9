#pragma once
// One camera setting per camera state, authored at design time. Indexing by a
// state outside CamState raises std::out_of_range with a fixed message.
#include "gameplay/CamState.h"

namespace Nivra {

struct CameraValue {
    float StartValue = 0;
    float GameValue = 0;
    float DeathValue = 0;
    float FinishValue = 0;
    float JumpValue = 0;
    float LoopingValue = 0;
    float CollectingChestValue = 0;
    float ShopValue = 0;

    static constexpr const char* kIndexError = "Invalid CameraValue value state!";

    float& operator[](CamState state);
    float operator[](CamState state) const;
    // Every state the same value.
    static CameraValue All(float value);
};

}  // namespace Nivra
