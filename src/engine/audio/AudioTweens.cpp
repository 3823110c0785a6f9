/*
 * Builds tweens that read and write a source's volume or pitch, or a mixer parameter, through the
 * ordinary getters and setters, so their clamping applies at each step. Each tween is tied to the
 * Life token of what it changes, which is what makes the raw source pointers in the lambdas
 * usable.
 */
#include "engine/audio/AudioTweens.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/time/TweenManager.h"
#include "engine/time/TweenShortcuts.h"

namespace engine {

Tween DOFade(AudioSource* source, float volume, float duration) {
    if (!source) return detail::RefuseNullTarget("DOFade (audio)");
    return TweenManager::Main().To<float>([source] { return source->volume(); },
                                          [source](float v) { source->SetVolume(v); }, volume, duration, source,
                                          source->Life());
}

Tween DOPitch(AudioSource* source, float pitch, float duration) {
    if (!source) return detail::RefuseNullTarget("DOPitch");
    return TweenManager::Main().To<float>([source] { return source->pitch(); },
                                          [source](float p) { source->SetPitch(p); }, pitch, duration, source,
                                          source->Life());
}

Tween DOSetFloat(const std::shared_ptr<AudioMixer>& mixer, std::string parameter, float db, float duration) {
    if (!mixer) return detail::RefuseNullTarget("DOSetFloat");
    // Checked once here, since SetFloat would otherwise log the unknown name on each step.
    if (!mixer->HasParameter(parameter)) {
        Log::Warning("DOSetFloat: mixer " + mixer->name() + " has no parameter \"" + parameter + "\"");
        return {};
    }
    // A shared pointer in the lambdas would keep the mixer alive for as long as the tween exists.
    std::weak_ptr<AudioMixer> weak = mixer;
    Tween tween = TweenManager::Main().To<float>(
        [weak, parameter] {
            // Stays 0 if the mixer is gone.
            float v = 0;
            if (auto m = weak.lock()) m->GetFloat(parameter, v);
            return v;
        },
        [weak, parameter](float v) {
            if (auto m = weak.lock()) m->SetFloat(parameter, v);
        },
        db, duration, mixer.get(), mixer->Life());
    return tween;
}

}  // namespace engine
