/*
 * Registers the manager with the script layer; TutoFinished is exposed as a plain field, so
 * writing it does not go through SetTutoFinished and the drawing is not told.
 */
#include "script/live/ComponentReflection.h"
#include "ui/tutorial/TutorialManager.h"

namespace Nivra {

void RegisterTutorialManagerType() {
    using T = TutorialManager;
    WexScript::RegisterComponent<T>("Nivra.TutorialManager")
        .Property("Instance", [] { return T::Instance(); })
        .Field("_lastTutoEncountered", &T::_lastTutoEncountered)
        .Field("TutoFinished", &T::TutoFinished)
        .Method("Reset", &T::Reset)
        .Method("PrepareVideo", &T::PrepareVideo);
}

}  // namespace Nivra
