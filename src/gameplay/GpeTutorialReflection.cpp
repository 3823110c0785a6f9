/*
 * Registers the tutorial marker with scripts, exposing its clip and tutorial names as plain
 * fields.
 */
#include "gameplay/GpeTutorial.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterGpeTutorialType() {
    WexScript::RegisterComponent<GpeTutorial>("Nivra.GpeTutorial")
        .Field("TutoVideo", &GpeTutorial::TutoVideo)
        .Field("TutoName", &GpeTutorial::TutoName);
}

}  // namespace Nivra
