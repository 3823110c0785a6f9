/*
 * Makes ShopManager reachable from scripts by registering its instance, fields and methods under
 * string names. Most entries bind straight to a member; CheckName goes through a small adapter
 * that turns an optional result into a script value.
 */
#include <optional>
#include <string>

#include "script/live/ComponentReflection.h"
#include "ui/meta/ShopManager.h"

namespace Nivra {

void RegisterShopManagerType() {
    using S = ShopManager;
    // Scripts find members by these strings, odd spellings such as GetRemaing included, so
    // changing one breaks the scripts that use it.
    WexScript::RegisterComponent<S>("Nivra.ShopManager")
        .Property("Instance", [] { return S::Instance(); })
        .Field("IsOpened", &S::IsOpened)
        .Method("GetSkinIndexWithName", &S::GetSkinIndexWithName)
        // The catalogue's spelling of a skin name, or null when none matches.
        .Method("CheckName", +[](std::string name) {
            std::optional<std::string> found = S::CheckName(name);
            // An empty Value is what scripts receive as null.
            return found ? engine::reflect::Value::String(*found) : engine::reflect::Value();
        })
        .Method("GetPurchasedCharacterSkinCount", &S::GetPurchasedCharacterSkinCount)
        .Method("GetPurchasedRampSkinCount", &S::GetPurchasedRampSkinCount)
        .Method("GetRemaingPurchasableCharacterSkinCount", &S::GetRemaingPurchasableCharacterSkinCount)
        .Method("GetRemaingPurchasableRampSkinCount", &S::GetRemaingPurchasableRampSkinCount)
        .Method("EnoughMoneyToBuyFromPage", &S::EnoughMoneyToBuyFromPage)
        .Method("GainCurrency", &S::GainCurrency)
        .Method("SpendCurrency", &S::SpendCurrency)
        .Method("UnlockEverySkin", &S::UnlockEverySkin)
        .Field("CurrentPage", &S::CurrentPage)
        .Method("StandardizeName", &S::StandardizeName);
}

}  // namespace Nivra
