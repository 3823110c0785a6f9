/*
 * Ties the switch to the stored consent and carries its state to the Play button's colour, bevel
 * and interactability.
 */
#include "services/ToggleController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/PersistentData.h"

namespace Nivra {

bool& ToggleController::Flag() {
    // Without Data the reference needs somewhere lasting to point, so a static that starts off is
    // shared by the unbound switches.
    static bool unbound = false;
    return Data ? Data->consentOn : unbound;
}

void ToggleController::OnTarget(bool on) {
    if (!playButton) return;
    const engine::Color colour = on ? onColorBg : offColorBg;
    if (auto* image = playButton->gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(colour);
    // Its bevel follows, a shade darker.
    if (auto* bevel = playButton->gameObject()->GetComponent<engine::ui::Shadow>())
        bevel->SetColor(engine::Color(colour.r * 0.75f, colour.g * 0.75f, colour.b * 0.75f, colour.a));
    playButton->SetInteractable(on);
}

}  // namespace Nivra
