#pragma once
// The UI frame: the loading screen's elements (coloured, given a splash and
// shown by the game manager before the first frame, hidden when start-up
// ends), the initialised flag, and the generic message and rating pop-ups.
//
// The pop-ups are kept as one open message at a time (a newer one replaces
// the older, whose callback is then never called); AnswerMessage closes it
// and calls its callback with the answer. The screen controller derives from
// this class.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Nivra {

// A flat picture of the interface: colour, optional picture, shown or not.
struct UIImage {
    engine::Color color = engine::Color::white();
    std::shared_ptr<engine::Sprite> sprite;
    bool active = false;
};

struct UIText {
    std::string text;
    bool active = false;
};

class IdleUI : public engine::Component {
public:
    using PopupCompleteCallback = std::function<void(bool accepted)>;

    struct Message {
        std::string title;
        std::string description;
        std::string acceptButton;
        std::string declineButton;
        std::shared_ptr<engine::Sprite> image;
        PopupCompleteCallback callback;
        bool rating = false;
    };

    static IdleUI* Instance();

    // The exit question; set at start-up from the localised "DoYouWantToExit".
    static inline std::string STRING_EXITMSG;

    // --- the loading screen ---
    UIImage LoadingBGImage;
    UIImage LoadingSplashImage;
    UIText LoadingText{"Loading...", false};

    void Initialize() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }

    void ShowMessage(std::string title, std::string description, std::string acceptButton,
                     std::string declineButton, std::shared_ptr<engine::Sprite> image, PopupCompleteCallback callback);
    void ShowRatingMessage(std::string title, std::string description, std::string acceptButton,
                           std::string declineButton, std::shared_ptr<engine::Sprite> image,
                           PopupCompleteCallback callback);

    const std::optional<Message>& OpenMessage() const { return openMessage_; }
    // Closes the open message with the player's answer; false when none is open.
    bool AnswerMessage(bool accepted);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _initialized = false;
    std::optional<Message> openMessage_;
};

}  // namespace Nivra
