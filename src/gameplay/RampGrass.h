#pragma once
// A grass tuft: grows in flat and stays when passed.
#include "gameplay/RampSprinkle.h"

namespace Nivra {

class RampGrass : public RampSprinkle {
public:
    void Show() override;
    void Drop() override {}
};

}  // namespace Nivra
