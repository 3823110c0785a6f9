#pragma once
// The world map: the current world's picture, the next one, and a dot per
// level of the world.
#include "engine/scene/Component.h"

namespace Nivra {

class WorldMap : public engine::Component {
public:
    void Show(bool fromEnd);
    void Refresh(bool fromEnd);
    void Close();
    bool IsShown() const { return shown_; }

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    bool shown_ = false;
};

}  // namespace Nivra
