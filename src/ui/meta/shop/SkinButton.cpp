/*
 * Shows one skin's state on a shop cell and hands a press on to the shop. Init stores the skin,
 * binds the click and calls Refresh, which asks ShopManager for the locked and selected states and
 * repaints from the answers.
 */
#include "ui/meta/shop/SkinButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "services/TrackingManager.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/SkinObject.h"
#include "ui/meta/shop/ShopPictos.h"
#include "ui/widgets/CustomButton.h"

namespace Nivra {

void SkinButton::Init(const std::shared_ptr<SkinObject>& skin) {
    skin_ = skin;
    if (!Button) Button = GetComponent<CustomButton>();
    // Init can run again with another skin. A second subscription would make one press count
    // twice, and the first already serves the new skin because the handler reads skin_ when
    // pressed.
    if (CustomButton* button = Button.Get(); button && !bound_) {
        Subscribe(button->OnButtonClicked, [this] { OnButtonClicked(); });
        bound_ = true;
    }
    Refresh();
}

void SkinButton::Refresh() {
    // Leaves before the flags are updated too, so IsUnlocked and IsSelected can be out of date
    // while the wheel holds the cell.
    if (StopRefresh) return;
    ShopManager* shop = ShopManager::Instance();
    IsUnlocked = ShopManager::IsSkinUnlocked(skin_.get());
    IsSelected = ShopManager::IsSkinSelected(skin_.get());
    const std::shared_ptr<engine::Texture> picture = skin_ ? ShopPictos::Picture(*skin_) : nullptr;
    if (engine::ui::RawImage* picto = Picto.Get()) {
        picto->texture = picture;
        picto->gameObject()->SetActive(true);
    }
    if (engine::ui::RawImage* tint = PictoTint.Get()) {
        tint->texture = picture;
        tint->SetColor(engine::Color(LockedColor.r, LockedColor.g, LockedColor.b, IsUnlocked ? 0.0f : 0.85f));
    }
    if (shop) {
        if (engine::ui::Image* bg = BG.Get())
            bg->SetColor(IsUnlocked ? (IsSelected ? shop->SelectedColor : shop->UnlockedColor) : shop->LockedColor);
        if (engine::ui::Image* outline = Outline.Get())
            outline->SetColor(IsUnlocked ? (IsSelected ? shop->OutlineSelectedColor : shop->OutlineUnlockedColor)
                                         : shop->OutlineLockedColor);
    }
    if (engine::GameObject* lock = LockIcon.Get()) lock->SetActive(!IsUnlocked);
    if (engine::GameObject* check = SelectedIcon.Get()) check->SetActive(IsUnlocked && IsSelected);
}

void SkinButton::OnButtonClicked() {
    // Asks the shop again instead of relying on IsUnlocked, which is only as recent as the last
    // full refresh.
    if (!skin_ || !ShopManager::IsSkinUnlocked(skin_.get())) return;
    TrackingManager::LogAppEvent("PlayerSelectSkin", std::nullopt,
                                 TrackingManager::Dimensions{{"SkinName", skin_->Name}});
    if (ShopManager* shop = ShopManager::Instance()) shop->SelectSkin(skin_);
}


void SkinButton::RemapReferences(const engine::CloneMap& map) {
    Picto = map.Remap(Picto);
    PictoTint = map.Remap(PictoTint);
    BG = map.Remap(BG);
    Outline = map.Remap(Outline);
    LockIcon = map.Remap(LockIcon);
    SelectedIcon = map.Remap(SelectedIcon);
    Button = map.Remap(Button);
}

}  // namespace Nivra
