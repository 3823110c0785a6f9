/*
 * Wraps the base Open and ClosePopup with the backdrop and feedback, matching the Subscribe on
 * opening with an Unsubscribe on closing.
 */
#include "ui/popups/PopUpInfoVariant.h"

#include "engine/scene/GameObject.h"
#include "ui/popups/DarkBG.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

void PopUpInfoVariant::Open(const std::string& title, const std::string& description, const std::string& acceptButton,
                            const std::string& declineButton, std::shared_ptr<engine::Sprite> image,
                            PopupCompleteCallback callback) {
    if (DarkBG* bg = DarkBG::Instance()) bg->Subscribe(gameObject());
    PopUpInfo::Open(title, description, acceptButton, declineButton, std::move(image), std::move(callback));
    UIUtility::OnPopupShow();
}

void PopUpInfoVariant::ClosePopup(bool accepted) {
    // Repeats the base's guard, because the feedback and the Unsubscribe come before the base
    // call.
    if (IsClosed()) return;
    // The cross and the back button also answer false, so their feedback goes to the decline
    // button.
    CustomButton* pressed = accepted ? AcceptButton.Get() : DeclineButton.Get();
    UIUtility::OnButtonClicked(pressed ? pressed->transform() : nullptr);
    // Moves the backdrop out before the base destroys this object with its children.
    if (DarkBG* bg = DarkBG::Instance()) bg->Unsubscribe(gameObject());
    PopUpInfo::ClosePopup(accepted);
}

}  // namespace Nivra
