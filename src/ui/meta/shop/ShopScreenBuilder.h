#pragma once
// Builds the shop screen, its skin pop-ups and the two off-screen sets that
// film skins (the photo booth and the buttons' pictures) from the layouts
// under content/ui/layouts/, and wires them to the shop and the back button.
namespace Nivra {

class IdleUI;
class ShopManager;

namespace ShopScreenBuilder {

inline constexpr const char* kShopLayout = "ui/layouts/Shop.json";
inline constexpr const char* kPanelLayout = "ui/layouts/ShopPanel.json";
inline constexpr const char* kSkinButtonLayout = "ui/layouts/SkinButton.json";
inline constexpr const char* kTabLayout = "ui/layouts/ShopTab.json";
inline constexpr const char* kNewSkinLayout = "ui/layouts/NewSkinPopUp.json";
inline constexpr const char* kUnlockSkinLayout = "ui/layouts/UnlockSkinPopUp.json";

// After the interface frame (pop-up root, backdrop). False (logged) when the
// shop's own layout is missing: the shop then stays closed.
bool Build(ShopManager& shop, IdleUI& ui);

}  // namespace ShopScreenBuilder

}  // namespace Nivra
