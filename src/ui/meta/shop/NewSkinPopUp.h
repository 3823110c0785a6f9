#pragma once
// Shown after every skin unlock: the new skin dancing in the photo booth,
// asking whether to equip it. Not a PopUp: it has its own show and close.
// A second Show before the first is answered waits its turn, so every
// unlock's callback is answered once.
#include <deque>
#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace Nivra {

class CustomButton;
class SkinObject;

class NewSkinPopUp : public engine::Component {
public:
    using AfterPopUpDelegate = std::function<void(bool success)>;
    // The music jumps here when the pop-up closes early (its ending).
    static constexpr float kMusicEndingSeconds = 8;

    static NewSkinPopUp* Instance();

    engine::Handle<engine::GameObject> Root;
    engine::Handle<engine::ui::Image> SkinBG;
    // Shows the booth's texture.
    engine::Handle<engine::ui::RawImage> SkinPicture;
    engine::Handle<engine::GameObject> TitleText;
    engine::Handle<engine::ui::Text> SkinNameText;
    engine::Handle<engine::Transform> JapaneseSunRoot;
    float RotSpeed = 25;
    engine::Handle<engine::GameObject> Shadow;
    float CharacterSkinShadowOffset = -185;
    float RampSkinShadowOffset = -150;
    engine::Vector2 CharacterSkinShadowScale{1, 1};
    engine::Vector2 RampSkinShadowScale{1.6f, 0.8f};
    engine::Handle<CustomButton> NoButton;
    engine::Handle<CustomButton> YesButton;

    void Show(const std::shared_ptr<SkinObject>& skin, AfterPopUpDelegate callback);
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    void Close();

    bool IsShown() const;
    const SkinObject* ShownSkin() const { return skin_.get(); }
    int Queued() const { return static_cast<int>(queue_.size()); }
    engine::AudioSource* Music() const;

    // Subscribes the two answer buttons (once).
    void BindButtons();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Answer(bool equip, CustomButton* button);
    void Present(const std::shared_ptr<SkinObject>& skin, AfterPopUpDelegate callback);

    struct Pending {
        std::shared_ptr<SkinObject> skin;
        AfterPopUpDelegate callback;
    };
    std::shared_ptr<SkinObject> skin_;
    AfterPopUpDelegate callback_;
    bool waiting_ = false;
    bool answering_ = false;
    std::deque<Pending> queue_;
    engine::Handle<engine::AudioSource> music_;
    bool bound_ = false;
};

}  // namespace Nivra
