#pragma once
// A character skin: the character template it plays with.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/meta/SkinObject.h"

namespace Nivra {

class CharacterSkinObject : public SkinObject {
public:
    // An inactive scene object carrying a PlayerController; none: the default character.
    engine::Handle<engine::GameObject> Skin;
};

}  // namespace Nivra
