#pragma once
// The single place that grants and spends coins and unlocks and selects
// skins. For now it answers the catalogue lookups the level flow makes; the
// shop screen and the purchases come with the shop.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/meta/ShopItems.h"

namespace Nivra {

class ShopManager : public engine::Component {
public:
    static ShopManager* Instance();

    bool IsOpened = false;

    // The catalogue lookups read the game controller's ShopItems.
    // Index in CharacterSkins of the first exact match, else in RampSkins, else -1.
    static int GetSkinIndexWithName(const std::string& name);
    // The skin's own name when its standardised name (lower case, no blanks)
    // matches the standardised argument; characters are searched first.
    static std::optional<std::string> CheckName(const std::string& name);
    // Unlocked rarity-0 skins of each kind.
    static int GetPurchasedCharacterSkinCount();
    static int GetPurchasedRampSkinCount();

    static std::string Standardise(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Nivra
