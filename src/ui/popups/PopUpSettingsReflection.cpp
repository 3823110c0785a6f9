/*
 * Registers the settings for scripts on top of PopUp, which brings Close and CloseWithBackButton.
 * A colour set through a field reaches the buttons at the next DisplayButtonsColors, which Show
 * calls.
 */
#include "script/live/ComponentReflection.h"
#include "ui/popups/PopUpSettings.h"

namespace Nivra {

void RegisterPopUpSettingsType() {
    using S = PopUpSettings;
    WexScript::RegisterComponent<S, PopUp>("Nivra.PopUpSettings")
        .Field("ActiveColor", &S::ActiveColor)
        .Field("UnactiveColor", &S::UnactiveColor)
        .Method("Show", &S::Show)
        .Method("OnSoundButtonClicked", &S::OnSoundButtonClicked)
        .Method("OnMusicButtonClicked", &S::OnMusicButtonClicked)
        .Method("OnHapticsButtonClicked", &S::OnHapticsButtonClicked)
        .Method("GoToGDPRSettings", &S::GoToGDPRSettings)
        .Method("OnCloseButtonClicked", &S::OnCloseButtonClicked);
}

}  // namespace Nivra
