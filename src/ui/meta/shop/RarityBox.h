#pragma once
// A rarity label: the rarity's title on its own colours. The table's two
// colours cross over: the background takes the text colour and the text the
// background colour.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/meta/SkinRarity.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nivra {

class RarityBox : public engine::Component {
public:
    engine::Handle<engine::ui::Text> Text;
    engine::Handle<engine::ui::Image> BG;

    void Refresh(const SkinRarity& rarity);

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
