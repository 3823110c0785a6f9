/*
 * Exposes a shop cell's state flags, its refresh and its press handler to scripts, which can thus
 * press it without pointer input.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/shop/SkinButton.h"

namespace Nivra {

void RegisterSkinButtonType() {
    using S = SkinButton;
    WexScript::RegisterComponent<S>("Nivra.SkinButton")
        .Field("IsUnlocked", &S::IsUnlocked)
        .Field("IsSelected", &S::IsSelected)
        .Field("StopRefresh", &S::StopRefresh)
        .Method("Refresh", &S::Refresh)
        .Method("OnButtonClicked", &S::OnButtonClicked);
}

}  // namespace Nivra
