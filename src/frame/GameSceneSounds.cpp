/*
 * Creates the scene's audio sources as child objects named after their clips, routed to a mixer
 * group when there is a mixer. One builder walks the tone library for the sounds played by name
 * and leaves out four clips; the other makes those four as loops and stores the pointers on the
 * controller. Both use the same helper, which turns play-on-awake off.
 */
#include "frame/GameSceneSounds.h"

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneLibrary.h"
#include "frame/GameController.h"
#include "gameplay/RampDrawing.h"

namespace Nivra::GameSceneSounds {

namespace {

// Played by the controller and the character as loops, not by name.
constexpr std::string_view kDrawClip = "Draw";
constexpr std::string_view kSlideClip = "Slide";
constexpr std::string_view kWalkClip = "Walk";
constexpr std::string_view kAmbienceClip = "Ambience";

// The length test must come first: on a shorter name size() - 5 wraps round and substr throws.
// "MenuMusic" matches, "Music1" does not.
bool IsMusic(std::string_view name) { return name.size() >= 5 && name.substr(name.size() - 5) == "Music"; }

engine::AudioSource* AddSource(engine::Transform* parent, std::string_view clip, std::string_view group, bool loop,
                               const std::shared_ptr<engine::AudioMixer>& mixer) {
    auto* object = engine::GameObject::Create(std::string(clip), parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(engine::ToneLibrary::Clip(clip));
    source->SetLoop(loop);
    source->SetPlayOnAwake(false);
    // With a null mixer the group name goes unused and the source keeps its default output.
    if (mixer) source->SetOutputAudioMixerGroup(mixer->FindGroup(group));
    return source;
}

}  // namespace

void BuildNamedSounds(engine::GameObject& soundsObject, const std::shared_ptr<engine::AudioMixer>& mixer) {
    for (const std::string& name : engine::ToneLibrary::Names()) {
        // BuildControllerSounds makes the sources for these four, so letting them through would
        // create each twice.
        if (name == kDrawClip || name == kSlideClip || name == kWalkClip || name == kAmbienceClip) continue;
        AddSource(soundsObject.transform(), name, IsMusic(name) ? "Music" : "FX", false, mixer);
    }
}

void BuildControllerSounds(GameController& game, const std::shared_ptr<engine::AudioMixer>& mixer) {
    engine::Transform* parent = game.transform();
    game.DrawSound = AddSource(parent, kDrawClip, "DrawFX", true, mixer);
    game.Drawing().DrawSound = game.DrawSound;  // the drawing was wired at creation, before this source existed
    game.SlideSound = AddSource(parent, kSlideClip, "SlideFX", true, mixer);
    game.WalkSound = AddSource(parent, kWalkClip, "FX", true, mixer);
    game.AmbienceSound = AddSource(parent, kAmbienceClip, "Music", true, mixer);
}

}  // namespace Nivra::GameSceneSounds
