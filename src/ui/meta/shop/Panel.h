#pragma once
// One rarity's page of the shop: its title and a grid of skin buttons.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/meta/SkinRarity.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nivra {

class SkinButton;
class SkinObject;

class Panel : public engine::Component {
public:
    engine::Handle<engine::Transform> ButtonsRoot;
    engine::Handle<engine::GameObject> SkinButtonPrefab;
    engine::Handle<engine::ui::Text> TitleText;
    // The ribbon behind the title, in the rarity's colour.
    engine::Handle<engine::ui::Image> TitleBG;

    void Init(const std::vector<std::shared_ptr<SkinObject>>& skins, const SkinRarity& rarity);
    SkinButton* GetButtonForObject(const SkinObject* skin) const;
    void Refresh();
    const std::vector<engine::Handle<SkinButton>>& Buttons() const { return buttons_; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    std::vector<engine::Handle<SkinButton>> buttons_;
};

}  // namespace Nivra
