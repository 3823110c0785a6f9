#include "script/live/ComponentReflection.h"
#include "services/SimpleSoundManager.h"

namespace Nivra {

void RegisterSimpleSoundManagerType() {
    using S = SimpleSoundManager;
    WexScript::RegisterComponent<S>("Nivra.SimpleSoundManager")
        .Property("Instance", [] { return S::Instance(); })
        .Method("PlayOnce", &S::PlayOnce)
        .Method("Stop", &S::Stop)
        .Method("PlaySound", &S::PlaySound, {engine::reflect::Value::Single(1)})
        .Method("Has", &S::Has);
}

}  // namespace Nivra
