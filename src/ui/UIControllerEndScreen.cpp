// The end screen's handlers of the level events.
#include "ui/UIController.h"

namespace Nivra {

void UIController::Instance_OnLevelFailed(std::optional<float>) { ShowScreen(ScreenType::EndScreen, false, true); }

void UIController::Instance_OnLevelEnded(std::optional<float>) { ShowScreen(ScreenType::EndScreen, false, true); }

void UIController::Instance_OnCrossTheLine(std::optional<float>) {}

}  // namespace Nivra
