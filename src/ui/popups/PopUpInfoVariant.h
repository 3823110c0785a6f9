#pragma once
// The message on the shared dimming backdrop, with the pop-up's show sound
// and haptic, and the click feedback on the answering button.
#include "ui/popups/PopUpInfo.h"

namespace Nivra {

class PopUpInfoVariant : public PopUpInfo {
public:
    void Open(const std::string& title, const std::string& description, const std::string& acceptButton,
              const std::string& declineButton, std::shared_ptr<engine::Sprite> image,
              PopupCompleteCallback callback) override;
    void ClosePopup(bool accepted) override;

    PopUpInfoVariant() = default;
    PopUpInfoVariant(const PopUpInfoVariant&) = default;
};

}  // namespace Nivra
