#pragma once
// The generic message: optional title and picture, a text, an accept button
// and an optional decline button. Opened on a fresh copy of a template, it
// calls its callback once with the answer and destroys itself.
//
// Every way out goes through ClosePopup, so the caller always hears the
// answer: accept (true), decline, the close cross and the back button
// (false).
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/popups/PopUp.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nivra {

class CustomButton;

class PopUpInfo : public PopUp {
public:
    using PopupCompleteCallback = std::function<void(bool accepted)>;

    engine::Handle<engine::ui::Text> TitleText;
    engine::Handle<engine::ui::Image> Image;
    engine::Handle<engine::ui::Text> DescriptionText;
    engine::Handle<engine::ui::Text> DeclineButtonText;
    engine::Handle<engine::ui::Text> AcceptButtonText;
    engine::Handle<CustomButton> DeclineButton;
    engine::Handle<CustomButton> AcceptButton;
    // The close cross of the panel; answers as the decline button does.
    engine::Handle<CustomButton> CloseButton;
    engine::Handle<engine::GameObject> BG;
    // Shown with the title, hidden when there is none (the title's ribbon).
    engine::Handle<engine::GameObject> TitleRoot;

    virtual void Open(const std::string& title, const std::string& description, const std::string& acceptButton,
                      const std::string& declineButton, std::shared_ptr<engine::Sprite> image,
                      PopupCompleteCallback callback);
    // Calls the kept callback (once) with the answer, then destroys the pop-up.
    virtual void ClosePopup(bool accepted);
    // The back button answers "declined" through ClosePopup.
    void CloseWithBackButton() override;

    bool IsClosed() const { return closed_; }
    std::string Description() const;

    PopUpInfo() = default;
    PopUpInfo(const PopUpInfo& other);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Before the first frame: the buttons answer.
    void Awake() override;

private:
    PopupCompleteCallback _callback;
    bool closed_ = false;
};

}  // namespace Nivra
