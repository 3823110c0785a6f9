#include "services/ToggleController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/PersistentData.h"

namespace Nivra {

bool& ToggleController::Flag() {
    static bool unbound = false;
    return Data ? Data->consentOn : unbound;
}

void ToggleController::OnTarget(bool on) {
    if (!playButton) return;
    if (auto* image = playButton->gameObject()->GetComponent<engine::ui::Image>())
        image->SetColor(on ? onColorBg : offColorBg);
    playButton->SetInteractable(on);
}

}  // namespace Nivra
