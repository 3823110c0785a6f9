#pragma once
// One chest of the chest room: closed, then opened on its prize (coins or
// the best skin). The room decides what it holds; the cell only shows it.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
class UIParticles;
}  // namespace engine::ui

namespace Nivra {

class ChestRoom;
class SkinObject;

class ChestCell : public engine::Component {
public:
    // Coins launched from an opened coin chest to the wallet.
    static constexpr int kFlyingCoins = 8;

    engine::Handle<engine::GameObject> ChestRoot;
    engine::Handle<engine::GameObject> ClosedChestPicto;
    engine::Handle<engine::GameObject> OpenChestPicto;
    // The tappable picture of a closed chest.
    engine::Handle<engine::GameObject> ButtonImage;
    engine::Handle<engine::GameObject> GainRoot;
    engine::Handle<engine::ui::Text> GainText;
    engine::Handle<engine::GameObject> GainBestRoot;
    engine::Handle<engine::ui::Image> GainImage;
    engine::Handle<engine::ui::UIParticles> PS;

    // Closed again; the first call also remembers the room.
    void Reset(ChestRoom* room);
    // The animations of an opening whose prize the room has already granted.
    void Reveal(const std::shared_ptr<SkinObject>& skin);
    void Reveal(int value);
    // The cell's tap: opens it through the room while a key is held and it is closed.
    void OnClick();
    ChestRoom* room() const;

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    void SwapToOpen();
    void FlyCoins();
    engine::Handle<ChestRoom> _chestRoom;
};

}  // namespace Nivra
