/*
 * Maps a camera state to its field for both the scalar and the vector record, through one shared
 * switch.
 */
#include "gameplay/CameraValue.h"

#include <stdexcept>

#include "gameplay/CameraVector.h"

namespace Nivra {

namespace {
// Works for both records because their fields have the same names; the caller passes its own error
// text.
template <class Record, class Field>
Field& Pick(Record& r, CamState state, const char* error) {
    switch (state) {
        case CamState::Start: return r.StartValue;
        case CamState::Game: return r.GameValue;
        case CamState::Death: return r.DeathValue;
        case CamState::Finish: return r.FinishValue;
        case CamState::Jump: return r.JumpValue;
        case CamState::Looping: return r.LoopingValue;
        case CamState::CollectingChest: return r.CollectingChestValue;
        case CamState::Shop: return r.ShopValue;
    }
    // Reached only by a number cast to CamState that matches no case.
    throw std::out_of_range(error);
}
}  // namespace

float& CameraValue::operator[](CamState state) { return Pick<CameraValue, float>(*this, state, kIndexError); }
float CameraValue::operator[](CamState state) const {
    // Casting const away is harmless here: Pick only selects a field, and the result is returned
    // as a copy.
    return Pick<CameraValue, float>(const_cast<CameraValue&>(*this), state, kIndexError);
}
// Filled by position, one entry per field, so a new state needs another entry here.
CameraValue CameraValue::All(float value) { return {value, value, value, value, value, value, value, value}; }

engine::Vector3& CameraVector::operator[](CamState state) {
    return Pick<CameraVector, engine::Vector3>(*this, state, kIndexError);
}
engine::Vector3 CameraVector::operator[](CamState state) const {
    return Pick<CameraVector, engine::Vector3>(const_cast<CameraVector&>(*this), state, kIndexError);
}
CameraVector CameraVector::All(engine::Vector3 v) { return {v, v, v, v, v, v, v, v}; }

}  // namespace Nivra
