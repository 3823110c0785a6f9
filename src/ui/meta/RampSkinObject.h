#pragma once
// A ramp skin: the look of the drawn ramps.
#include <memory>

#include "gameplay/RampSkin.h"
#include "ui/meta/SkinObject.h"

namespace Nivra {

class RampSkinObject : public SkinObject {
public:
    std::shared_ptr<RampSkin> Skin = std::make_shared<RampSkin>();
};

}  // namespace Nivra
