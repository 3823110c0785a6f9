#pragma once
// The skin catalogue as content (content/shop/Catalogue.json), its one source:
// the rarity table, the character and ramp skins (name, rarity, shop picture,
// look file), the price lists, the start skins and the gift order lists.
// A skin's "ShopPicto" is "look" (painted from its look) or an art-kit name.
// A bad entry is logged with the file and field and left out, or its default
// stands; the rest loads, so a slip in the file never stops the game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "frame/Json.h"
#include "ui/meta/ShopItems.h"
#include "ui/meta/SkinRarity.h"

namespace Nivra {

class GameController;
class ShopManager;

struct ShopCatalogue {
    static constexpr const char* kFile = "shop/Catalogue.json";

    Nivra::ShopItems Items;
    std::vector<Nivra::SkinRarity> SkinRarity;
    // Absent or unusable in the file: the controller's values stand.
    std::optional<std::vector<int32_t>> CharacterSkinCosts;
    std::optional<std::vector<int32_t>> RampSkinCosts;
    std::optional<std::string> StartCharacterSkinName;
    std::optional<std::string> StartRampName;
    std::optional<std::string> ProgressSkinUnlockOrder;
    std::optional<std::string> DailyMissionsSkinUnlockOrder;
    std::optional<std::string> DailyLoginSkinUnlockOrder;
    std::optional<std::string> ChestRoomSkinUnlockOrder;

    // `file` names the source in the messages. Character looks dress copies of
    // `playerBase`; a skin without a readable look plays as `playerBase`.
    static ShopCatalogue FromJson(const Json& doc, std::string_view file, engine::GameObject* playerBase);
    // The text of a catalogue file; empty (logged) when it is not JSON.
    static ShopCatalogue FromText(std::string_view text, std::string_view file, engine::GameObject* playerBase);
    // A file under the content folder; empty (logged) when missing or not JSON.
    static ShopCatalogue Load(std::string_view file, engine::GameObject* playerBase);

    // Hands the catalogue to the controller (skins, prices, start skins, order
    // lists) and the rarity table to the shop. A start skin that names no
    // listed skin becomes the first listed one (logged).
    void ApplyTo(GameController& game, ShopManager* shop, std::string_view file) const;
    // The shipped file, into the scene's controller and shop.
    static void LoadInto(GameController& game, ShopManager* shop);
};

}  // namespace Nivra
