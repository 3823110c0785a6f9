#pragma once
// The end screen's gift-skin offer: a skin won by watching a video, shown
// turning in the photo booth with its rarity.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/DelayedCalls.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace Nivra {

class RarityBox;
class SkinObject;

class UnlockSkinPopUp : public engine::Component {
public:
    std::shared_ptr<SkinObject> UnlockableSkin;
    engine::Handle<engine::ui::Image> BG;
    engine::Handle<engine::ui::Image> Outline;
    engine::Handle<engine::Transform> SkinRoot;
    // Shows the booth's texture.
    engine::Handle<engine::ui::RawImage> SkinPicture;
    engine::Handle<engine::ui::Text> SkinNameText;
    engine::Handle<engine::GameObject> Sun;
    float RotSpeed = 5;
    engine::Handle<engine::GameObject> NoThanksButton;
    engine::Handle<Nivra::RarityBox> RarityBox;
    engine::Handle<engine::Transform> UnlockButton;
    engine::Handle<engine::Transform> RVButtonWiggleRoot;

    void Init(const std::shared_ptr<SkinObject>& skin);
    void Show();
    void Hide();
    void WiggleRVButton(float duration);
    bool IsShown() const;

protected:
    void Update() override;

private:
    engine::DelayedCallHandle wiggleDelay_;
    engine::DelayedCallHandle noThanksDelay_;
};

}  // namespace Nivra
