/*
 * Makes the consent manager usable from live scripts under a type name. Scripts reach the first
 * manager through Instance, read or set three plain fields, and drive the windows through the same
 * handlers the buttons use.
 */
#include "script/live/ComponentReflection.h"
#include "services/GDPRManager.h"

namespace Nivra {

void RegisterGDPRManagerType() {
    using G = GDPRManager;
    // Instance is asked for when a script reads it, not captured here, so registration may run
    // before a manager exists. IsGDPRRegion belongs to no object: the unary plus turns its lambda
    // into a plain function pointer.
    WexScript::RegisterComponent<G>("Nivra.GDPRManager")
        .Property("Instance", [] { return G::Instance(); })
        .Field("GameSceneIndex", &G::GameSceneIndex)
        .Field("PrivacyPolicyUrl", &G::PrivacyPolicyUrl)
        .Field("OpenedFromGame", &G::OpenedFromGame)
        .Method("IsGDPRRegion", +[] { return G::IsGDPRRegion(); })
        .Method("IsGDPROpen", [](const G& g) { return g.IsGDPROpen(); })
        .Method("ClickedPlayFirstWindow", &G::ClickedPlayFirstWindow)
        .Method("ClickedMoreInfoFirstWindow", &G::ClickedMoreInfoFirstWindow)
        .Method("ClickedMoreInfoSecondWindow", &G::ClickedMoreInfoSecondWindow)
        .Method("ClickedBackSecondWindow", &G::ClickedBackSecondWindow)
        .Method("ClickedPlayThirdWindow", &G::ClickedPlayThirdWindow)
        .Method("ClickIUnderstand", &G::ClickIUnderstand)
        .Method("FixSettings", &G::FixSettings)
        .Method("ClickedPrivacyPolicy", &G::ClickedPrivacyPolicy)
        .Method("ClickOnSettings", &G::ClickOnSettings)
        .Method("ClickOnSave", &G::ClickOnSave)
        .Method("Close", &G::Close);
}

}  // namespace Nivra
