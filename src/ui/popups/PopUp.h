#pragma once
// Base of every pop-up: shown, it joins the UI frame's register of open
// pop-ups and moves to the end of its parent (drawn on top, found first by
// the back button); hidden, it leaves the register.
#include <functional>

#include "engine/scene/Component.h"

namespace Nivra {

class PopUp : public engine::Component {
public:
    using AfterPopUpDelegate = std::function<void(bool success)>;

    virtual bool CanBeClosed() const { return true; }
    virtual void CloseWithBackButton() { Close(); }
    // Hides the pop-up when it can be closed.
    virtual void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
