/*
 * Registers CharacterPoser with the script layer, exposing its hips height and a manual posing
 * pass.
 */
#include "gameplay/CharacterPoser.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterCharacterPoserType() {
    WexScript::RegisterComponent<CharacterPoser>("Nivra.CharacterPoser")
        .Field("HipsHeight", &CharacterPoser::HipsHeight)
        .Method("Pose", &CharacterPoser::Pose);
}

}  // namespace Nivra
