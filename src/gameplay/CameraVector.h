#pragma once
// One 3D camera setting per camera state, authored at design time. Indexing
// by a state outside CamState raises std::out_of_range with a fixed message.
#include "engine/math/Vector3.h"
#include "gameplay/CamState.h"

namespace Nivra {

struct CameraVector {
    engine::Vector3 StartValue;
    engine::Vector3 GameValue;
    engine::Vector3 DeathValue;
    engine::Vector3 FinishValue;
    engine::Vector3 JumpValue;
    engine::Vector3 LoopingValue;
    engine::Vector3 CollectingChestValue;
    engine::Vector3 ShopValue;

    static constexpr const char* kIndexError = "Invalid CameraVector value state!";

    engine::Vector3& operator[](CamState state);
    engine::Vector3 operator[](CamState state) const;
    static CameraVector All(engine::Vector3 value);
};

}  // namespace Nivra
