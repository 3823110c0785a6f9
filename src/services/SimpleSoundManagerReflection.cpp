/*
 * Binds the sound manager to scripts in one registration call: the instance getter, then the
 * playback calls. Play goes through a lambda that returns nothing to the script and supplies
 * false, 1 and 1 for instance, volume and pitch when they are left out.
 */
#include "script/live/ComponentReflection.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

void RegisterSimpleSoundManagerType() {
    using S = SimpleSoundManager;
    WexScript::RegisterComponent<S>("Nivra.SimpleSoundManager")
        .Property("Instance", [] { return S::Instance(); })
        // The played source stays native: scripts have no view of audio sources.
        .Method("Play", [](S& s, std::string name, bool instance, float volume, float pitch) { s.Play(name, instance, volume, pitch); },
                {engine::reflect::Value::Boolean(false), engine::reflect::Value::Single(1), engine::reflect::Value::Single(1)})
        .Method("PlayOnce", &S::PlayOnce)
        .Method("Stop", &S::Stop)
        .Method("PlaySound", &S::PlaySound, {engine::reflect::Value::Single(1)})
        .Method("Has", &S::Has)
        .Method("RegisterChildren", &S::RegisterChildren);
}

}  // namespace Nivra
