#include "ui/meta/ShopManager.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/SingleInstance.h"
#include "frame/GameController.h"

namespace Nivra {

namespace {
const ShopItems* Catalogue() {
    GameController* game = GameController::Instance();
    return game ? &game->ShopItems : nullptr;
}

template <class List>
int CountUnlocked(const List& skins, const std::vector<std::string>& unlocked) {
    int count = 0;
    for (const auto& skin : skins)
        if (skin && skin->Rarity == 0 && std::find(unlocked.begin(), unlocked.end(), skin->Name) != unlocked.end())
            ++count;
    return count;
}
}  // namespace

ShopManager* ShopManager::Instance() { return engine::SingleInstance<ShopManager>::Get(); }

void ShopManager::Awake() { engine::SingleInstance<ShopManager>::Set(this); }

void ShopManager::OnDestroy() { engine::SingleInstance<ShopManager>::Clear(this); }

std::string ShopManager::Standardise(const std::string& name) {
    std::string out;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isspace(u)) continue;
        out += static_cast<char>(std::tolower(u));
    }
    return out;
}

int ShopManager::GetSkinIndexWithName(const std::string& name) {
    const ShopItems* items = Catalogue();
    if (!items) return -1;
    for (size_t i = 0; i < items->CharacterSkins.size(); ++i)
        if (items->CharacterSkins[i] && items->CharacterSkins[i]->Name == name) return static_cast<int>(i);
    for (size_t i = 0; i < items->RampSkins.size(); ++i)
        if (items->RampSkins[i] && items->RampSkins[i]->Name == name) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> ShopManager::CheckName(const std::string& name) {
    const ShopItems* items = Catalogue();
    if (!items) return std::nullopt;
    const std::string wanted = Standardise(name);
    for (const auto& skin : items->CharacterSkins)
        if (skin && Standardise(skin->Name) == wanted) return skin->Name;
    for (const auto& skin : items->RampSkins)
        if (skin && Standardise(skin->Name) == wanted) return skin->Name;
    return std::nullopt;
}

int ShopManager::GetPurchasedCharacterSkinCount() {
    const ShopItems* items = Catalogue();
    NivraSave* save = GameController::GameSave();
    if (!items || !save) return 0;
    return CountUnlocked(items->CharacterSkins, save->UnlockedCharacterSkins);
}

int ShopManager::GetPurchasedRampSkinCount() {
    const ShopItems* items = Catalogue();
    NivraSave* save = GameController::GameSave();
    if (!items || !save) return 0;
    return CountUnlocked(items->RampSkins, save->UnlockedRampSkins);
}

}  // namespace Nivra
