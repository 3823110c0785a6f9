#pragma once
// Sample panels of the interface kit, for a look and for checking a window
// size, opened on the canvas this component sits on from the debug console:
// "ShowUIDemo" / "HideUIDemo" a pop-up whose button counts clicks in its own
// text (the close button hides it); "ShowUIShopDemo" / "HideUIShopDemo" a
// shop-like grid of 40 items in a paged scroll view, with page dots,
// confetti on every page turn and a tutorial clip playing.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {

class UIDemo : public Component {
public:
    static constexpr const char* kLayout = "ui/layouts/DemoPanel.json";
    static constexpr const char* kShopLayout = "ui/layouts/DemoShop.json";
    static constexpr const char* kShopItemLayout = "ui/layouts/DemoShopItem.json";
    static constexpr int kShopItems = 40;
    static constexpr int kItemsPerPage = 9;

    void Show();
    void Hide();
    bool isShown() const { return static_cast<bool>(panel_); }
    int clicks() const { return clicks_; }
    GameObject* panel() const { return panel_.Get(); }

    void ShowShop();
    void HideShop();
    GameObject* shop() const { return shop_.Get(); }
    int shopPageChanges() const { return pageChanges_; }

    UIDemo() = default;
    UIDemo(const UIDemo&) : Component() {}

protected:
    void Awake() override;
    void OnDestroy() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    void PaintDots(GameObject* dots, int page) const;
    Handle<GameObject> panel_;
    Handle<GameObject> shop_;
    int clicks_ = 0;
    int pageChanges_ = 0;
};

}  // namespace engine::ui
