#pragma once
// The chest room: keys open chests for coins and one skin.
#include "engine/scene/Component.h"

namespace Nivra {

class ChestRoom : public engine::Component {
public:
    // Prepares a visit and shows the room.
    void Show();
    bool IsShown() const { return shown_; }

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    bool shown_ = false;
};

}  // namespace Nivra
