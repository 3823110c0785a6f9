/*
 * Pairs the tab's scene handles with two sets of look values. With the defaults below, the two
 * sets differ in the picto colour alone, white against black.
 */
#pragma once
// One of the shop's two page tabs: its look says whether its page shows.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nivra {

class CustomButton;

class Tab : public engine::Component {
public:
    engine::Handle<engine::ui::Text> TabName;
    engine::Handle<CustomButton> Button;
    engine::Handle<engine::ui::Image> BG;
    std::shared_ptr<engine::Sprite> ActiveSprite;
    std::shared_ptr<engine::Sprite> InactiveSprite;
    engine::Color ActiveColor = engine::Color::white();
    engine::Color InactiveColor = engine::Color::white();
    engine::Color PictoActiveColor = engine::Color::white();
    engine::Color PictoInactiveColor = engine::Color::black();
    bool IsActive = false;

    void SetActive(bool active);

    // Handles need remapping when the tab is cloned, as in PopUpInfo; a handle field added to this
    // class belongs in that step too.
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Opts out of frame calls.
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
