/*
 * Exposes the key's spin speed and touch calls to scripts; AttractToPlayer does nothing until
 * OnTouched has stored a target.
 */
#include "gameplay/CharacterController.h"
#include "gameplay/Key.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterKeyType() {
    WexScript::RegisterComponent<Key>("Nivra.Key")
        .Field("RotSpeed", &Key::RotSpeed)
        .Method("OnTouched", &Key::OnTouched)
        .Method("AttractToPlayer", &Key::AttractToPlayer)
        .Method("IsAttracted", &Key::IsAttracted);
}

}  // namespace Nivra
