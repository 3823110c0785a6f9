/*
 * Makes the consent flags, the record's path and the save and load calls available to scripts.
 */
#include "script/live/ComponentReflection.h"
#include "services/PersistentData.h"

namespace Nivra {

void RegisterPersistentDataType() {
    using P = PersistentData;
    // Changing a flag field alone does not touch the record; one of the save methods has to run
    // afterwards. consentOn is reachable here but is not part of what they write.
    WexScript::RegisterComponent<P>("Nivra.PersistentData")
        .Field("hasAccepted", &P::hasAccepted)
        .Field("personalisedAds", &P::personalisedAds)
        .Field("analyticsOn", &P::analyticsOn)
        .Field("consentOn", &P::consentOn)
        .Field("_dataPath", &P::_dataPath)
        .Method("SaveHasAccepted", &P::SaveHasAccepted)
        .Method("SavePersonal", &P::SavePersonal)
        .Method("SaveNonPersonal", &P::SaveNonPersonal)
        .Method("SaveAnalyticsOn", &P::SaveAnalyticsOn)
        .Method("SaveAnalyticsOff", &P::SaveAnalyticsOff)
        .Method("Save", &P::Save)
        .Method("Load", &P::Load);
}

}  // namespace Nivra
