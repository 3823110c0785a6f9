/*
 * Publishes the ad button to live scripts on top of its CustomButton base. AdName is a property
 * because scripts see a plain string where the field is optional: an unset name reads as an empty
 * string.
 */
#include "script/live/ComponentReflection.h"
#include "ui/widgets/AdButton.h"

namespace Nivra {

void RegisterAdButtonType() {
    using B = AdButton;
    WexScript::RegisterComponent<B, CustomButton>("Nivra.AdButton")
        .Field("RequireAd", &B::RequireAd)
        .Field("ShowIV", &B::ShowIV)
        .Field("OverrideDefaultColor", &B::OverrideDefaultColor)
        .Field("OverridenColor", &B::OverridenColor)
        .Field("OverrideDefaultUnactiveColor", &B::OverrideDefaultUnactiveColor)
        .Field("OverridenUnactiveColor", &B::OverridenUnactiveColor)
        .Field("active", &B::active)
        .Field("triggerd", &B::triggerd)
        .Property(
            "AdName", [](const B& b) { return b.AdName.value_or(""); },
            [](B& b, std::string v) {
                // Writing an empty name unsets it but leaves RequireAd as it is, unlike Init,
                // which switches it off too.
                if (v.empty())
                    b.AdName.reset();
                else
                    b.AdName = std::move(v);
            })
        .Method("Init", &B::Init)
        .Method("RefreshAdAvailable", &B::RefreshAdAvailable)
        .Method("OnClick", [](B& b) { b.OnClick(); });
}

}  // namespace Nivra
