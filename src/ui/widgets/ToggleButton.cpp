/*
 * Shows one of two pictures by setting their objects' active flags to opposite values.
 */
#include "ui/widgets/ToggleButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace Nivra {

// A copied button still holds the source's handles; both go through the map so it can switch its
// own pictures.
void ToggleButton::RemapReferences(const engine::CloneMap& map) {
    OnImage = map.Remap(OnImage);
    OffImage = map.Remap(OffImage);
}

void ToggleButton::SetState(bool state) {
    if (engine::GameObject* on = OnImage.Get()) on->SetActive(state);
    if (engine::GameObject* off = OffImage.Get()) off->SetActive(!state);
}

}  // namespace Nivra
