/*
 * Binds the sound manager for scripts: default flags and master volumes as fields, playback and
 * muting as methods. A master volume written through its field reaches the mixer at the next
 * unmute, because the unmute methods are what send it.
 */
#include "script/live/ComponentReflection.h"
#include "services/SoundManager.h"

namespace Nivra {

void RegisterSoundManagerType() {
    using S = SoundManager;
    WexScript::RegisterComponent<S>("Nivra.SoundManager")
        .Property("Instance", [] { return S::Instance(); })
        .Field("SoundActiveByDefault", &S::SoundActiveByDefault)
        .Field("MusicActiveByDefault", &S::MusicActiveByDefault)
        .Field("SFXMasterVolume", &S::SFXMasterVolume)
        .Field("MusicMasterVolume", &S::MusicMasterVolume)
        .Method("PlayGPESound", &S::PlayGPESound)
        .Method("MuteSound", &S::MuteSound)
        .Method("UnmuteSound", &S::UnmuteSound)
        .Method("MuteMusic", &S::MuteMusic)
        .Method("UnmuteMusic", &S::UnmuteMusic)
        .Method("IsSoundMuted", &S::IsSoundMuted)
        .Method("IsMusicMuted", &S::IsMusicMuted);
}

}  // namespace Nivra
