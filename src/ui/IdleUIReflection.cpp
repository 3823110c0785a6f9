/*
 * Publishes IdleUI to scripts as "Nivra.IdleUI", through getters, fields bound straight to the
 * members, and methods.
 */
#include "script/live/ComponentReflection.h"
#include "ui/IdleUI.h"
#include "ui/popups/PopUpInfo.h"

namespace Nivra {

void RegisterIdleUIType() {
    using I = IdleUI;
    // The device type crosses as its enum number, so a script reads 0 for iPhone, 1 for iPhoneX
    // and 2 for iPad. Field entries reach the live members, so the prewarm amount counts only if
    // it is set before the pool is made.
    WexScript::RegisterComponent<I>("Nivra.IdleUI")
        .Property("Instance", [] { return I::Instance(); })
        .Property("DeviceType", [](const I& ui) { return static_cast<int>(ui.deviceType()); })
        .Field("STRING_EXITMSG", &I::STRING_EXITMSG)
        .Field("IphoneXHeaderOffset", &I::IphoneXHeaderOffset)
        .Field("PoppingTextPoolAmountPrewarmed", &I::PoppingTextPoolAmountPrewarmed)
        .Field("_PoppingObjectsShouldPop", &I::_PoppingObjectsShouldPop)
        .Property("IsPopupOpened", [](const I& ui) { return ui.IsPopupOpened(); })
        .Method("Initialize", &I::Initialize)
        .Method("IsInitialized", &I::IsInitialized)
        .Method("OpenConsole", &I::OpenConsole)
        .Method("HandleBackButton", [](I& ui) { ui.HandleBackButton(); })
        .Method("ShowMessage", [](I& ui, std::string title, std::string description, std::string accept,
                                  std::string decline) { ui.ShowMessage(title, description, accept, decline, nullptr, nullptr); })
        .Method("ShowRatingMessage", [](I& ui, std::string title, std::string description, std::string accept,
                                        std::string decline) {
            // Image and callback are null and the returned pop-up is dropped, so a script does not
            // learn the answer from this call.
            ui.ShowRatingMessage(title, description, accept, decline, nullptr, nullptr);
        })
        .Method("AnswerMessage", &I::AnswerMessage)
        .Method("ToggleUI", &I::ToggleUI)
        .Method("TogglePopping", &I::TogglePopping);
}

}  // namespace Nivra
