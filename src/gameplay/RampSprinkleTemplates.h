#pragma once
// Turns the decoration descriptions of a ramp look ("Sprinkles" in its
// content file) into inactive template objects the segments copy:
//   {"Kind": "Plain"|"Grass"|"Flower"|"Notes", "Color": [r,g,b,a],
//    "Colors": [[r,g,b,a]...], "SpawnOffset": [x,y,z], "ZRange": 0.2,
//    "UseRampRotation": false, "YDistance": 1}
// Each kind has its own small model built from boxes.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace Nivra {

struct RampSkin;

struct SprinkleLook {
    std::string Kind = "Plain";
    engine::Color Color = engine::Color::white();
    std::vector<engine::Color> Colors;
    engine::Vector3 SpawnOffset;
    float ZRange = 0.2f;
    bool UseRampRotation = false;
    float YDistance = 1;
};

namespace RampSprinkleTemplates {

// One template; nullptr (logged) for an unknown kind.
engine::GameObject* Build(const SprinkleLook& look, engine::Transform* parent);
// The skin's templates from its looks, under one inactive root per skin.
void BuildFor(RampSkin& skin, const std::vector<SprinkleLook>& looks);

}  // namespace RampSprinkleTemplates

}  // namespace Nivra
