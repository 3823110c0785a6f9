#include "ui/IdleUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SingleInstance.h"

namespace Nivra {

IdleUI* IdleUI::Instance() { return engine::SingleInstance<IdleUI>::Get(); }

void IdleUI::Awake() { engine::SingleInstance<IdleUI>::Set(this); }

void IdleUI::OnDestroy() { engine::SingleInstance<IdleUI>::Clear(this); }

void IdleUI::ShowMessage(std::string title, std::string description, std::string acceptButton,
                         std::string declineButton, std::shared_ptr<engine::Sprite> image,
                         PopupCompleteCallback callback) {
    engine::Log::Info("UI> message: " + description);
    openMessage_ = Message{std::move(title), std::move(description), std::move(acceptButton),
                           std::move(declineButton), std::move(image), std::move(callback), false};
}

void IdleUI::ShowRatingMessage(std::string title, std::string description, std::string acceptButton,
                               std::string declineButton, std::shared_ptr<engine::Sprite> image,
                               PopupCompleteCallback callback) {
    ShowMessage(std::move(title), std::move(description), std::move(acceptButton), std::move(declineButton),
                std::move(image), std::move(callback));
    openMessage_->rating = true;
}

bool IdleUI::AnswerMessage(bool accepted) {
    if (!openMessage_) return false;
    PopupCompleteCallback callback = std::move(openMessage_->callback);
    openMessage_.reset();
    if (callback) callback(accepted);
    return true;
}

}  // namespace Nivra
