#pragma once
// The save root: the common fields plus the game's record. Value type; a copy
// owns its own record, so GetSave() always points into the same object.
#include "frame/GenericSaveBase.h"

namespace Nivra {

template <class SaveType>
class GenericGameSave : public GenericSaveBase {
public:
    using RecordType = SaveType;

    GenericGameSave() = default;
    GenericGameSave(const GenericGameSave&) = default;
    GenericGameSave(GenericGameSave&&) = default;
    GenericGameSave& operator=(const GenericGameSave&) = default;
    GenericGameSave& operator=(GenericGameSave&&) = default;

    GameSpecificSave* GetSave() override { return &GameSave; }
    const GameSpecificSave* GetSave() const override { return &GameSave; }

    SaveType GameSave;
};

}  // namespace Nivra
