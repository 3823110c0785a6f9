#pragma once
// Fades of sources and mixer levels, beside the tween shortcuts:
//
//   engine::DOFade(walkSound, 0.0f, 0.2f).SetUpdate(true);         // volume
//   engine::DOSetFloat(mixer, "SlideFXVolume", -10.0f, 0.25f);      // decibels
//
// A source tween has the source as target and dies with it. A mixer tween
// has the mixer as target, holds it only weakly, and ends silently once the
// mixer is gone; an unknown parameter is logged and gives an empty handle.
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Tween.h"

namespace engine {

Tween DOFade(AudioSource* source, float volume, float duration);
Tween DOPitch(AudioSource* source, float pitch, float duration);
Tween DOSetFloat(const std::shared_ptr<AudioMixer>& mixer, std::string parameter, float db, float duration);

}  // namespace engine
