/*
 * Registers CharacterSkinModifier for scripts. SetSkin is overloaded, so the cast selects the
 * version taking an index; the version taking a text is not registered here.
 */
#include "gameplay/CharacterSkinModifier.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterCharacterSkinModifierType() {
    using C = CharacterSkinModifier;
    WexScript::RegisterComponent<C>("Nivra.CharacterSkinModifier")
        .Field("ActiveGloves", &C::ActiveGloves)
        .Field("index", &C::index)
        .Method("SetActiveGloves", &C::SetActiveGloves)
        .Method("SetSkin", static_cast<void (C::*)(int)>(&C::SetSkin))
        .Method("TestSkin", &C::TestSkin);
}

}  // namespace Nivra
