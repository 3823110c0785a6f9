/*
 * Fills one shop page with a button per skin and gives its title the rarity's name and colour.
 * Init clones the button prefab under ButtonsRoot and lists the clones that carry a SkinButton;
 * GetButtonForObject and Refresh walk that list, so they find nothing before Init has run.
 */
#include "ui/meta/shop/Panel.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LocalizationManager.h"
#include "ui/meta/SkinObject.h"
#include "ui/meta/shop/SkinButton.h"

namespace Nivra {

void Panel::Init(const std::vector<std::shared_ptr<SkinObject>>& skins, const SkinRarity& rarity) {
    buttons_.clear();
    engine::Transform* root = ButtonsRoot.Get();
    const engine::GameObject* prefab = SkinButtonPrefab.Get();
    if (root && prefab) {
        for (const auto& skin : skins) {
            engine::GameObject* copy = engine::GameObject::Instantiate(prefab, root);
            if (!copy) continue;
            copy->SetActive(true);
            copy->transform()->SetLocalScale({1, 1, 1});
            copy->SetName("Skin_" + (skin ? skin->Name : std::string()));
            if (auto* button = copy->GetComponent<SkinButton>()) {
                button->Init(skin);
                buttons_.emplace_back(button);
            }
        }
    }
    if (engine::ui::Text* title = TitleText.Get()) title->SetText(LocalizationManager::Text(rarity.Name));
    if (engine::ui::Image* bg = TitleBG.Get()) bg->SetColor(rarity.TextColor);
}

// Matches by object identity, not by name, and returns null when this page has no button for the
// skin.
SkinButton* Panel::GetButtonForObject(const SkinObject* skin) const {
    for (const auto& handle : buttons_)
        if (SkinButton* button = handle.Get(); button && button->CurrentSkinObject().get() == skin) return button;
    return nullptr;
}

void Panel::Refresh() {
    for (const auto& handle : buttons_)
        if (SkinButton* button = handle.Get()) button->Refresh();
}


// Points a cloned panel at its own copies of the referenced objects. The button list is emptied,
// so the clone has no listed buttons until its own Init.
void Panel::RemapReferences(const engine::CloneMap& map) {
    ButtonsRoot = map.Remap(ButtonsRoot);
    SkinButtonPrefab = map.Remap(SkinButtonPrefab);
    TitleText = map.Remap(TitleText);
    TitleBG = map.Remap(TitleBG);
    buttons_.clear();
}

}  // namespace Nivra
