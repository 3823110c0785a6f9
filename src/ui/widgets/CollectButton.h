#pragma once
// The end screen's single collect control in its three looks: plain collect,
// collect and visit the chest room, or a video for bonus coins (with its
// refusal shown beside it). A click runs the button's click (handlers, then
// a save) and then the click feedback on the control itself.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/widgets/CustomButton.h"

namespace engine::ui {
class Text;
}

namespace Nivra {

enum class CollectButtonType { Classic = 0, Ad = 1, ChestRoom = 2 };

class CollectButton : public CustomButton {
public:
    engine::Handle<engine::GameObject> ClassicRoot, ChestRoomRoot, AdRoot, NoThanksRoot;
    engine::Handle<engine::ui::Text> AdText;
    CollectButtonType Type = CollectButtonType::Classic;

    // Shows the look of `type` alone; the video look also shows its refusal.
    void Show(CollectButtonType type);
    // Hides all four looks.
    void Hide();
    void OnClick() override;

    CollectButton() = default;
    CollectButton(const CollectButton& other) = default;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Nivra
