/*
 * Calls OnEndScreenLeft on the controller every LateUpdate, when one exists.
 */
#include "ui/endscreen/EndScreenView.h"

#include "ui/UIController.h"

namespace Nivra {

void EndScreenView::LateUpdate() {
    if (UIController* ui = UIController::Instance()) ui->OnEndScreenLeft();
}

}  // namespace Nivra
