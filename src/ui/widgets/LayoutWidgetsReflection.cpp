// The small layout helpers, one registration each.
#include "script/live/ComponentReflection.h"
#include "ui/widgets/FixedScrollRect.h"
#include "ui/widgets/FixedWithOrtho.h"
#include "ui/widgets/SetAsFirstSibling.h"
#include "ui/widgets/SetAsLastSibling.h"
#include "ui/widgets/ShineImage.h"
#include "ui/widgets/ToggleButton.h"

namespace Nivra {

// Registered by name alone, since it finds its scroll view itself in Awake.
void RegisterFixedScrollRectType() { WexScript::RegisterComponent<FixedScrollRect>("Nivra.FixedScrollRect"); }

// The half width is read in Start, so a script has to set it before then to have an effect.
void RegisterFixedWithOrthoType() {
    WexScript::RegisterComponent<FixedWithOrtho>("Nivra.FixedWithOrtho")
        .Field("OthographicWidth", &FixedWithOrtho::OthographicWidth);
}

void RegisterSetAsFirstSiblingType() { WexScript::RegisterComponent<SetAsFirstSibling>("Nivra.SetAsFirstSibling"); }

// AtStart is read in Start, after the first move in Awake has already happened.
void RegisterSetAsLastSiblingType() {
    WexScript::RegisterComponent<SetAsLastSibling>("Nivra.SetAsLastSibling").Field("AtStart", &SetAsLastSibling::AtStart);
}

// The Shine handle gets no script field here.
void RegisterShineImageType() { WexScript::RegisterComponent<ShineImage>("Nivra.ShineImage"); }

// SetState is the one entry point; the two picture handles are not exposed.
void RegisterToggleButtonType() {
    WexScript::RegisterComponent<ToggleButton>("Nivra.ToggleButton").Method("SetState", &ToggleButton::SetState);
}

}  // namespace Nivra
