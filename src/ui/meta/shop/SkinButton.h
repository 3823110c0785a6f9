#pragma once
// A skin's cell on a shop panel: its picture, and colours telling whether it
// is locked, owned or equipped. Pressing an owned skin equips it.
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RawImage;
}  // namespace engine::ui

namespace Nivra {

class CustomButton;
class SkinObject;

class SkinButton : public engine::Component {
public:
    engine::Handle<engine::ui::RawImage> Picto;
    // The same picture over it in LockedColor: alpha 0.85 while locked, 0 once owned.
    engine::Handle<engine::ui::RawImage> PictoTint;
    engine::Handle<engine::ui::Image> BG;
    engine::Handle<engine::ui::Image> Outline;
    // Shown while locked / while equipped.
    engine::Handle<engine::GameObject> LockIcon;
    engine::Handle<engine::GameObject> SelectedIcon;
    engine::Handle<CustomButton> Button;
    bool IsUnlocked = false;
    bool IsSelected = false;
    // Set by the random-unlock wheel: refreshes leave the button alone.
    bool StopRefresh = false;
    engine::Color LockedColor{0.36f, 0.42f, 0.56f, 1};

    void Init(const std::shared_ptr<SkinObject>& skin);
    void Refresh();
    void OnButtonClicked();
    const std::shared_ptr<SkinObject>& CurrentSkinObject() const { return skin_; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    std::shared_ptr<SkinObject> skin_;
    bool bound_ = false;
};

}  // namespace Nivra
