#pragma once
// The game scene's audio sources: one per named sound under the sound
// service's object (played by name), and the loops the game controller
// drives itself (drawing, sliding, walking, ambience).
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"

namespace Nivra {

class GameController;

namespace GameSceneSounds {

// Children of `soundsObject`, named after the sounds; call before the sound
// service registers its children.
void BuildNamedSounds(engine::GameObject& soundsObject, const std::shared_ptr<engine::AudioMixer>& mixer);
// The controller's own sources, on children of its object.
void BuildControllerSounds(GameController& game, const std::shared_ptr<engine::AudioMixer>& mixer);

}  // namespace GameSceneSounds
}  // namespace Nivra
