/*
 * Ties registration to activation: Close merely deactivates the object, and OnDisable then takes
 * it out of IdleUI's register.
 */
#include "ui/popups/PopUp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/IdleUI.h"

namespace Nivra {

void PopUp::OnEnable() {
    if (IdleUI* ui = IdleUI::Instance()) ui->RegisterPopup(this);
    transform()->SetAsLastSibling();
}

void PopUp::OnDisable() {
    if (IdleUI* ui = IdleUI::Instance()) ui->UnRegisterPopup(this);
}

void PopUp::Close() {
    if (CanBeClosed()) gameObject()->SetActive(false);
}

}  // namespace Nivra
