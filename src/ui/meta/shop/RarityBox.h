#pragma once
// A rarity label: the rarity's title on its own colours.
#include "engine/scene/Component.h"
#include "ui/meta/SkinRarity.h"

namespace Nivra {

class RarityBox : public engine::Component {
public:
    void Refresh(const SkinRarity& rarity);

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
