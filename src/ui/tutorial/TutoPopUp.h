#pragma once
// The clip pop-up of the tutorial: a clip is prepared hidden (playing unseen
// so it is ready the moment the pop-up opens), shown looping, and closed by
// its button; after a failure at a step the button stays locked for one
// length of the clip (real time).
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/DelayedCalls.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace ui
}  // namespace engine

namespace Nivra {

class TutoPopUp : public engine::Component {
public:
    using AfterVideoDelegate = std::function<void()>;
    static constexpr float kOpenScaleFrom = 0.9f;
    static constexpr float kOpenSeconds = 0.1f;

    engine::Handle<engine::ui::VideoPlayer> Player;
    engine::Handle<engine::ui::Button> Button;
    engine::Handle<engine::GameObject> VisualRoot;
    engine::Handle<engine::ui::Image> BGImage;
    engine::Handle<engine::ui::RawImage> PlayerImage;
    engine::Handle<engine::ui::Text> Title;  // the ribbon's line, in the player's language
    bool IsActive = false;
    AfterVideoDelegate _callback;
    std::string _currentClip;

    // Button colours of the game's buttons: clickable and locked.
    engine::Color ActiveColor;
    engine::Color InactiveColor;

    void PrepareVideo(const std::string& clip);
    void ShowVideo(bool afterFail, AfterVideoDelegate callback);
    void CloseVideo();
    void ShowButton() { ChangeButtonAvailability(true); }
    bool ButtonAvailable() const;

    // Connects the button and the player's events (the scene calls it once
    // the references are set).
    void Wire();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ToggleVisualRoot(bool show);
    void ChangeButtonAvailability(bool available);
    void Loop();
    void OnVideoPlayerError(const std::string& message);
    bool wired_ = false;
    float backdropAlpha_ = 0.62f;
    engine::DelayedCallHandle unlock_;
};

}  // namespace Nivra
