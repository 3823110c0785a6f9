#pragma once
// The end screen's gift-skin offer: a skin won by watching a video.
#include <memory>

#include "engine/scene/Component.h"

namespace Nivra {

class SkinObject;

class UnlockSkinPopUp : public engine::Component {
public:
    std::shared_ptr<SkinObject> UnlockableSkin;
    void Init(const std::shared_ptr<SkinObject>& skin);
    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    bool shown_ = false;
};

}  // namespace Nivra
