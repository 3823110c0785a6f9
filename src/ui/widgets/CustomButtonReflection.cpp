/*
 * Publishes the base button to live scripts. IsClickable goes through its setter, so a script's
 * change also updates the colours and the pointer trigger, while a colour field written directly
 * shows only at the next Refresh.
 */
#include "script/live/ComponentReflection.h"
#include "ui/widgets/CustomButton.h"

namespace Nivra {

void RegisterCustomButtonType() {
    using B = CustomButton;
    WexScript::RegisterComponent<B>("Nivra.CustomButton")
        .Field("RefreshColors", &B::RefreshColors)
        .Field("ActiveColor", &B::ActiveColor)
        .Field("UnactiveColor", &B::UnactiveColor)
        .Field("ButtonTextActiveColor", &B::ButtonTextActiveColor)
        .Field("ButtonTextInactiveColor", &B::ButtonTextInactiveColor)
        .Property("IsClickable", [](const B& b) { return b.IsClickable(); }, [](B& b, bool v) { b.SetIsClickable(v); })
        .Method("Init", &B::Init)
        .Method("Refresh", [](B& b) { b.Refresh(); })
        .Method("OnClick", [](B& b) { b.OnClick(); });
}

}  // namespace Nivra
