#pragma once
// A static text of the interface in the player's language: sets the UI text
// on its object to Localize(Key) when it starts and on each Refresh.
#include <string>

#include "engine/scene/Component.h"

namespace Nivra {

class StaticLocalization : public engine::Component {
public:
    std::string Key;

    void Refresh();

protected:
    void Start() override { Refresh(); }
    bool ReceivesFrameCalls() const override { return true; }
};

}  // namespace Nivra
