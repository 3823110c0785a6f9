/*
 * Runs one message from opening to answer. Awake wires the buttons to ClosePopup, Open keeps the
 * callback and fills the widgets, and ClosePopup hands over the answer and destroys the object.
 * Since closed_ is never reset, an instance serves a single message.
 */
#include "ui/popups/PopUpInfo.h"

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CustomButton.h"

namespace Nivra {

// Leaves out _callback and closed_, so a copy starts unanswered and without a callback whatever
// state its source is in. A new handle field has to be added here and in RemapReferences.
PopUpInfo::PopUpInfo(const PopUpInfo& o)
    : PopUp(o),
      TitleText(o.TitleText),
      Image(o.Image),
      DescriptionText(o.DescriptionText),
      DeclineButtonText(o.DeclineButtonText),
      AcceptButtonText(o.AcceptButtonText),
      DeclineButton(o.DeclineButton),
      AcceptButton(o.AcceptButton),
      CloseButton(o.CloseButton),
      BG(o.BG),
      TitleRoot(o.TitleRoot) {}

// The copied handles still point at the source's widgets; each is swapped for its counterpart in
// the copy.
void PopUpInfo::RemapReferences(const engine::CloneMap& map) {
    TitleText = map.Remap(TitleText);
    Image = map.Remap(Image);
    DescriptionText = map.Remap(DescriptionText);
    DeclineButtonText = map.Remap(DeclineButtonText);
    AcceptButtonText = map.Remap(AcceptButtonText);
    DeclineButton = map.Remap(DeclineButton);
    AcceptButton = map.Remap(AcceptButton);
    CloseButton = map.Remap(CloseButton);
    BG = map.Remap(BG);
    TitleRoot = map.Remap(TitleRoot);
}

void PopUpInfo::Awake() {
    // ClosePopup is virtual, so these handlers reach an override in a derived pop-up. A missing
    // button is skipped.
    if (CustomButton* decline = DeclineButton.Get())
        Subscribe(decline->OnButtonClicked, [this] { ClosePopup(false); });
    if (CustomButton* accept = AcceptButton.Get()) Subscribe(accept->OnButtonClicked, [this] { ClosePopup(true); });
    if (CustomButton* cross = CloseButton.Get()) Subscribe(cross->OnButtonClicked, [this] { ClosePopup(false); });
}

void PopUpInfo::Open(const std::string& title, const std::string& description, const std::string& acceptButton,
                     const std::string& declineButton, std::shared_ptr<engine::Sprite> image,
                     PopupCompleteCallback callback) {
    // Stored before activation, so it is in place by the time the pop-up can be answered.
    _callback = std::move(callback);
    gameObject()->SetActive(true);
    if (engine::ui::Image* picture = Image.Get()) {
        // No image hides the picture. The null test has to come before the move below, which
        // empties the pointer.
        picture->gameObject()->SetActive(image != nullptr);
        if (image) picture->SetSprite(std::move(image));
    }
    if (engine::ui::Text* t = TitleText.Get()) t->SetText(title);
    if (engine::GameObject* ribbon = TitleRoot.Get()) ribbon->SetActive(!title.empty());
    if (engine::ui::Text* t = DescriptionText.Get()) t->SetText(description);
    if (engine::ui::Text* t = AcceptButtonText.Get()) t->SetText(acceptButton);
    if (CustomButton* decline = DeclineButton.Get()) {
        // An empty label removes the decline button; the cross and the back button can still
        // decline.
        decline->gameObject()->SetActive(!declineButton.empty());
        if (engine::ui::Text* t = DeclineButtonText.Get()) t->SetText(declineButton);
    }
    engine::Log::Info("UI> message: " + description);
}

void PopUpInfo::ClosePopup(bool accepted) {
    if (closed_) return;
    // Set before the callback runs, so a callback that calls ClosePopup again returns at the guard
    // above.
    closed_ = true;
    PopupCompleteCallback callback = std::move(_callback);
    // A moved-from std::function has an unspecified state, hence the explicit clear.
    _callback = nullptr;
    // The pop-up is still active and registered while the callback runs; it is hidden afterwards.
    if (callback) callback(accepted);
    // Hidden at once (out of the register and the back button's reach),
    // destroyed at the end of the frame.
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

void PopUpInfo::CloseWithBackButton() { ClosePopup(false); }

std::string PopUpInfo::Description() const {
    const engine::ui::Text* t = DescriptionText.Get();
    return t ? t->text() : std::string();
}

}  // namespace Nivra
