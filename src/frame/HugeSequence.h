#pragma once
// A level-indexed progression of HugeNumbers: at level n the value is
// rounded(start × mul^n + offset + add × n), with the power built by repeated
// multiplication of the unrounded `state` so that stepping and jumping agree.
#include <cstdint>

#include "frame/HugeNumber.h"

namespace Nivra {

struct HugeSequence {
    HugeNumber CurrentValue;
    int32_t level = 0;
    HugeNumber state;
    HugeNumber start;
    HugeNumber mul;
    HugeNumber add;
    HugeNumber offset;

    HugeSequence() = default;
    HugeSequence(const HugeNumber& start, const HugeNumber& mul, const HugeNumber& add,
                 const HugeNumber& offset);

    void Init();
    // One level up. At the largest 32-bit level it logs an error and changes nothing.
    void Next();
    // Back to level 0 first when `lvl` is below the current level; a negative
    // `lvl` thus leaves the sequence at level 0.
    void SetLevel(int32_t lvl);
};

}  // namespace Nivra
