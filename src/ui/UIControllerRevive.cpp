// The revive offer and the restart countdown.
#include "ui/UIController.h"

namespace Nivra {

void UIController::StartReviveSequence() { OnStartScreenClicked(true); }

}  // namespace Nivra
