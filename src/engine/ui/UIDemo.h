#pragma once
// A sample panel of the interface kit, for a look and for checking a window
// size: the debug-console commands "ShowUIDemo" and "HideUIDemo" open and
// close it on the canvas this component sits on. Its button counts clicks in
// the panel's own text; the close button hides it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {

class UIDemo : public Component {
public:
    static constexpr const char* kLayout = "ui/layouts/DemoPanel.json";

    void Show();
    void Hide();
    bool isShown() const { return static_cast<bool>(panel_); }
    int clicks() const { return clicks_; }
    GameObject* panel() const { return panel_.Get(); }

    UIDemo() = default;
    UIDemo(const UIDemo&) : Component() {}

protected:
    void Awake() override;
    void OnDestroy() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    Handle<GameObject> panel_;
    int clicks_ = 0;
};

}  // namespace engine::ui
