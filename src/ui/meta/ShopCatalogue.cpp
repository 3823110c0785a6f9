/*
 * Turns the catalogue's JSON into skins, rarities, prices, start names and unlock orders, then
 * writes them into the game and the shop manager. Load reads the file, FromText parses it,
 * FromJson reads the fields and ApplyTo hands them over. Rarities are read before the skins, which
 * are checked against the number of rows, and skins before the order lists, which are checked
 * against their names. Bad content does not stop the reading: it is logged through Problems, then
 * dropped or replaced by a default.
 */
#include "ui/meta/ShopCatalogue.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Palette.h"
#include "frame/GameController.h"
#include "frame/JSONUtils.h"
#include "gameplay/CharacterLookFile.h"
#include "gameplay/RampSkin.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/ShopPictoPainter.h"

namespace Nivra {

namespace {

// Messages name the file and the field: "shop/Catalogue.json: CharacterSkins[3].Rarity: ...".
class Problems {
public:
    // Copies the file name, so the view passed in need not outlive the object.
    explicit Problems(std::string_view file) : file_(file) {}
    void Warn(const std::string& field, const std::string& why) const {
        engine::Log::Warning("Catalogue> " + file_ + ": " + field + ": " + why);
    }

private:
    std::string file_;
};

// Gives the value in its JSON form, so a message shows whether the file held the text "3" or the
// number 3.
std::string Quoted(const Json& value) { return value.dump(); }

// This value is tested before the art kit is asked, so a kit picture of the same name could not be
// chosen from the catalogue.
constexpr const char* kPaintedPicto = "look";

// The members a record may have: anything else is most likely a typo.
void WarnUnknownMembers(const Json& object, const std::set<std::string>& known, const std::string& at,
                        const Problems& problems) {
    // At the root there is no prefix and the bare name is reported; in a record it becomes a path
    // such as SkinRarity[2].Colour.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.count(it.key()))
            problems.Warn(at.empty() ? it.key() : at + "." + it.key(), "is not a catalogue field: ignored");
}

std::optional<std::string> ReadText(const Json& object, const char* name, const std::string& at,
                                    const Problems& problems) {
    // The prefix is joined to the name as it is, so callers pass it with its final dot, or empty
    // at the root. An absent member is silent and a wrong type is logged, yet both give nullopt;
    // an empty text is returned as a value.
    auto it = object.find(name);
    if (it == object.end()) return std::nullopt;
    if (!it->is_string()) {
        problems.Warn(at + name, Quoted(*it) + " is not a text: ignored");
        return std::nullopt;
    }
    return it->get<std::string>();
}

// A palette name ("Primary") or an HTML colour ("#9B6BFF").
std::optional<engine::Color> ReadColor(const Json& object, const char* name, const std::string& at,
                                       const Problems& problems) {
    std::optional<std::string> text = ReadText(object, name, at, problems);
    if (!text) return std::nullopt;
    // Palette names are tried first, and only a text that is not one of them is read as an HTML
    // colour.
    if (auto named = engine::ui::PaletteColor(*text)) return named;
    if (auto html = engine::Color::ParseHtml(*text)) return html;
    problems.Warn(at + name, "\"" + *text + "\" is neither a palette colour nor #RRGGBB: the default stands");
    return std::nullopt;
}

std::vector<SkinRarity> ReadRarities(const Json& doc, const Problems& problems) {
    // A row's position is the number that skins give as their Rarity, so the order of the list
    // matters.
    std::vector<SkinRarity> rows;
    auto table = doc.find("SkinRarity");
    if (table == doc.end() || !table->is_array()) {
        problems.Warn("SkinRarity", "missing or not a list: no skin can be shown");
        return rows;
    }
    for (size_t i = 0; i < table->size(); ++i) {
        const Json& item = (*table)[i];
        const std::string at = "SkinRarity[" + std::to_string(i) + "]";
        // A row is kept even when bad: the rows after it keep their rarity.
        SkinRarity row;
        if (!item.is_object()) {
            problems.Warn(at, "is not an object: a blank row");
            rows.push_back(row);
            continue;
        }
        WarnUnknownMembers(item, {"Name", "BGColor", "TextColor"}, at, problems);
        if (auto name = ReadText(item, "Name", at + ".", problems)) row.Name = *name;
        if (row.Name.empty()) problems.Warn(at + ".Name", "missing: the rarity has no title");
        // A colour that is absent or unreadable leaves the row with the default of SkinRarity.
        if (auto c = ReadColor(item, "BGColor", at + ".", problems)) row.BGColor = *c;
        if (auto c = ReadColor(item, "TextColor", at + ".", problems)) row.TextColor = *c;
        rows.push_back(row);
    }
    return rows;
}

// Non-negative 32-bit prices; a bad entry is dropped, an empty list keeps the defaults.
std::optional<std::vector<int32_t>> ReadCosts(const Json& doc, const char* name, const Problems& problems) {
    auto it = doc.find(name);
    // An absent list gives nullopt without a message, and ApplyTo then leaves the game's prices
    // alone.
    if (it == doc.end()) return std::nullopt;
    if (!it->is_array()) {
        problems.Warn(name, "is not a list of prices: the default prices stand");
        return std::nullopt;
    }
    std::vector<int32_t> prices;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& price = (*it)[i];
        // The type is tested before the value is read as an integer, and the range is checked in
        // 64 bits, before the cast that would cut a larger number.
        const bool fits = price.is_number_integer() && price.get<int64_t>() >= 0 &&
                          price.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) {
            problems.Warn(std::string(name) + "[" + std::to_string(i) + "]",
                          Quoted(price) + " is not a price (0 to 2147483647): left out");
            // Later prices move up into the gap: 100, -5, "200", 300 ends as 100, 300.
            continue;
        }
        prices.push_back(static_cast<int32_t>(price.get<int64_t>()));
    }
    if (prices.empty()) {
        problems.Warn(name, "has no usable price: the default prices stand");
        return std::nullopt;
    }
    return prices;
}

// The fields common to both kinds; false when the entry must be left out.
bool ReadSkinBase(const Json& item, const std::string& at, size_t rarityRows, std::set<std::string>& names,
                  SkinObject& skin, const Problems& problems) {
    if (!item.is_object()) {
        problems.Warn(at, "is not an object: left out");
        return false;
    }
    // Both kinds share this list of members, and the callers read ShopPicto and Skin themselves
    // once the entry is accepted.
    WarnUnknownMembers(item, {"Name", "Rarity", "ShopPicto", "Skin"}, at, problems);
    auto name = item.find("Name");
    if (name == item.end() || !name->is_string() || name->get<std::string>().empty()) {
        problems.Warn(at + ".Name", (name == item.end() ? std::string("missing") : Quoted(*name) + " is not a name") +
                                        ": left out");
        return false;
    }
    skin.Name = name->get<std::string>();
    // A second skin of the same kind and name could never be told apart in the save.
    if (!names.insert(skin.Name).second) {
        problems.Warn(at + ".Name", "\"" + skin.Name + "\" is listed twice: left out");
        return false;
    }
    auto rarity = item.find("Rarity");
    if (rarity == item.end()) {
        // An entry without a Rarity belongs to the first row, with no message.
        skin.Rarity = 0;
    } else if (!rarity->is_number_integer()) {
        problems.Warn(at + ".Rarity", Quoted(*rarity) + " is not an integer: left out");
        // The name was reserved above, so it is given back when the entry fails: a later, valid
        // entry of the same name is then accepted and not reported as a duplicate.
        names.erase(skin.Name);
        return false;
    } else {
        const int64_t value = rarity->get<int64_t>();
        // Compared in 64 bits, before the cast to int: with four rows, 0 to 3 pass, and a huge
        // number cannot wrap round to a valid row.
        if (value < 0 || value >= static_cast<int64_t>(rarityRows)) {
            problems.Warn(at + ".Rarity", std::to_string(value) + " has no row in SkinRarity: left out");
            names.erase(skin.Name);
            return false;
        }
        skin.Rarity = static_cast<int>(value);
    }
    return true;
}

// "look": painted from the skin's look; any other name: a picture of the art kit.
template <class Paint>
void ReadPicto(const Json& item, const std::string& at, SkinObject& skin, const Problems& problems, Paint paint) {
    // The paint callable runs only for "look", so no picture is painted for a skin that names one
    // from the art kit. An absent ShopPicto leaves the skin without a picture and without a
    // message.
    std::optional<std::string> picto = ReadText(item, "ShopPicto", at + ".", problems);
    if (!picto) return;
    if (*picto == kPaintedPicto)
        skin.ShopPicto = paint();
    else if (engine::ui::ArtKit::Has(*picto))
        skin.ShopPicto = engine::ui::ArtKit::Get(*picto).sprite;
    else
        problems.Warn(at + ".ShopPicto", "\"" + *picto + "\" is neither \"look\" nor a picture of the art kit: none shown");
}

std::optional<std::string> ReadLookText(const std::string& folder, const std::string& fileName) {
    // The look's name is resolved against its folder under the content path; a name that does not
    // resolve gives nullopt, just as a file that cannot be read does.
    auto root = std::filesystem::path(engine::Application::contentPath()) / folder;
    std::optional<std::string> path = engine::FileUtil::ResolveUnder(root.string(), fileName);
    return path ? engine::FileUtil::ReadAll(*path) : std::nullopt;
}

void ReadCharacters(const Json& doc, size_t rarityRows, engine::GameObject* playerBase, ShopItems& items,
                    const Problems& problems) {
    auto list = doc.find("CharacterSkins");
    if (list == doc.end() || !list->is_array()) {
        problems.Warn("CharacterSkins", "missing or not a list: no character skin");
        return;
    }
    // Names are collected for each kind apart, so a character and a ramp may share a name while
    // two characters may not.
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = "CharacterSkins[" + std::to_string(i) + "]";
        auto skin = std::make_shared<CharacterSkinObject>();
        if (!ReadSkinBase((*list)[i], at, rarityRows, names, *skin, problems)) continue;
        // The base character is set first and replaced only by a look that loads, so an entry with
        // a bad look stays in the shop.
        skin->Skin = playerBase;
        // Keeps the look's text for the painter below; it stays empty when the skin names no look
        // or its look cannot be read.
        std::string lookText;
        std::optional<std::string> look = ReadText((*list)[i], "Skin", at + ".", problems);
        if (look && !look->empty()) {
            // The look is loaded here to learn whether it is readable and to get its text; the
            // template is then made from the file's name.
            if (std::optional<CharacterLookFile::Look> read = CharacterLookFile::Load(*look)) {
                lookText = read->Text;
                skin->Skin = CharacterLookFile::MakeTemplate(playerBase, *look);
            } else {
                problems.Warn(at + ".Skin", std::string(CharacterLookFile::kFolder) + "/" + *look +
                                                " is not a readable look: the base character is used");
            }
        }
        ReadPicto((*list)[i], at, *skin, problems, [&] { return ShopPictoPainter::Character(lookText); });
        // Only accepted entries are added, so after a dropped one a skin's position here is lower
        // than the index in the messages, which is the one in the file.
        items.CharacterSkins.push_back(std::move(skin));
    }
}

void ReadRamps(const Json& doc, size_t rarityRows, ShopItems& items, const Problems& problems) {
    auto list = doc.find("RampSkins");
    if (list == doc.end() || !list->is_array()) {
        problems.Warn("RampSkins", "missing or not a list: no ramp skin");
        return;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = "RampSkins[" + std::to_string(i) + "]";
        auto skin = std::make_shared<RampSkinObject>();
        if (!ReadSkinBase((*list)[i], at, rarityRows, names, *skin, problems)) continue;
        // The plain look is in place before the file is tried, so Skin is set whatever happens to
        // the look.
        skin->Skin = RampSkin::MakeDefault();
        std::optional<std::string> look = ReadText((*list)[i], "Skin", at + ".", problems);
        if (look && !look->empty()) {
            // The text is parsed here only as a check, so that a bad look is reported; the look
            // the skin gets comes from LoadOrDefault.
            std::optional<std::string> text = ReadLookText(RampSkin::kContentFolder, *look);
            if (text && RampSkin::FromJson(*text, *look))
                skin->Skin = RampSkin::LoadOrDefault(*look);
            else
                problems.Warn(at + ".Skin", std::string(RampSkin::kContentFolder) + "/" + *look +
                                                " is not a readable ramp look: the plain look is used");
        }
        // A ramp look without a name of its own takes the name of its skin.
        if (skin->Skin->Name.empty()) skin->Skin->Name = skin->Name;
        ReadPicto((*list)[i], at, *skin, problems, [&] { return ShopPictoPainter::Ramp(*skin->Skin); });
        items.RampSkins.push_back(std::move(skin));
    }
}

// Standardised names of both kinds, for the order lists.
template <class List>
bool NamesSkin(const List& skins, const std::string& wanted) {
    // The wanted name must already be standardised by the caller; here only the listed names are.
    for (const auto& skin : skins)
        if (skin && ShopManager::StandardizeName(skin->Name) == wanted) return true;
    return false;
}

// Order lists keep their text (the gift picker skips what it cannot match);
// a piece that names no skin is only reported.
std::optional<std::string> ReadOrder(const Json& doc, const char* name, const ShopItems& items,
                                     const Problems& problems) {
    std::optional<std::string> order = ReadText(doc, name, "", problems);
    if (!order) return std::nullopt;
    std::string piece;
    auto check = [&] {
        const std::string wanted = ShopManager::StandardizeName(piece);
        // Pieces that are empty once standardised are passed over, so a doubled or final separator
        // gives no warning. A name of either kind will do, since one order list can mix characters
        // and ramps.
        if (!wanted.empty() && !NamesSkin(items.CharacterSkins, wanted) && !NamesSkin(items.RampSkins, wanted)) {
            // The blanks are cut for the message only; the order itself is returned as it was
            // written.
            const size_t first = piece.find_first_not_of(" \t");
            const size_t last = piece.find_last_not_of(" \t");
            problems.Warn(name, "\"" + piece.substr(first, last - first + 1) + "\" names no skin: never offered");
        }
        // Cleared after each check, or the next name would be added to this one.
        piece.clear();
    };
    for (char c : *order) {
        if (c == ',' || c == ';')
            check();
        else
            piece += c;
    }
    // The last name has no separator after it and needs its own check: in "A; B,C" the loop checks
    // "A" and " B", and this call checks "C".
    check();
    return order;
}

template <class List>
void CheckStartSkin(const char* field, std::string& name, const List& skins, const Problems& problems) {
    // Without any skin there is nothing to fall back on, so the name stays as it is.
    if (skins.empty()) return;
    for (const auto& skin : skins)
        if (skin && skin->Name == name) return;
    // The names are compared exactly, case and blanks included, unlike those of the order lists.
    // The first accepted skin is the fallback.
    const std::string fallback = skins.front()->Name;
    problems.Warn(field, "\"" + name + "\" names no listed skin: \"" + fallback + "\" is used");
    // The name is a reference to the game's own field, so this changes the game directly.
    name = fallback;
}

}  // namespace

ShopCatalogue ShopCatalogue::FromJson(const Json& doc, std::string_view file, engine::GameObject* playerBase) {
    ShopCatalogue catalogue;
    const Problems problems(file);
    if (!doc.is_object()) {
        problems.Warn("(root)", "is not an object: no skins");
        // The catalogue returned here is empty: no skins, no rarities and no value in the optional
        // fields.
        return catalogue;
    }
    WarnUnknownMembers(doc,
                       {"SkinRarity", "CharacterSkins", "RampSkins", "CharacterSkinCosts", "RampSkinCosts",
                        "StartCharacterSkinName", "StartRampName", "ProgressSkinUnlockOrder",
                        "DailyMissionsSkinUnlockOrder", "DailyLoginSkinUnlockOrder", "ChestRoomSkinUnlockOrder"},
                       "", problems);
    // This has to come before both kinds of skin: they take the number of rows from it, and blank
    // rows count as well.
    catalogue.SkinRarity = ReadRarities(doc, problems);
    ReadCharacters(doc, catalogue.SkinRarity.size(), playerBase, catalogue.Items, problems);
    ReadRamps(doc, catalogue.SkinRarity.size(), catalogue.Items, problems);
    catalogue.CharacterSkinCosts = ReadCosts(doc, "CharacterSkinCosts", problems);
    catalogue.RampSkinCosts = ReadCosts(doc, "RampSkinCosts", problems);
    catalogue.StartCharacterSkinName = ReadText(doc, "StartCharacterSkinName", "", problems);
    catalogue.StartRampName = ReadText(doc, "StartRampName", "", problems);
    // The order lists come after both kinds of skin, because a name not yet in Items would be
    // reported as unknown.
    catalogue.ProgressSkinUnlockOrder = ReadOrder(doc, "ProgressSkinUnlockOrder", catalogue.Items, problems);
    catalogue.DailyMissionsSkinUnlockOrder = ReadOrder(doc, "DailyMissionsSkinUnlockOrder", catalogue.Items, problems);
    catalogue.DailyLoginSkinUnlockOrder = ReadOrder(doc, "DailyLoginSkinUnlockOrder", catalogue.Items, problems);
    catalogue.ChestRoomSkinUnlockOrder = ReadOrder(doc, "ChestRoomSkinUnlockOrder", catalogue.Items, problems);
    return catalogue;
}

ShopCatalogue ShopCatalogue::FromText(std::string_view text, std::string_view file, engine::GameObject* playerBase) {
    Json doc;
    JsonStatus parsed = JSONUtils::Parse(text, doc);
    if (!parsed.ok()) {
        // Broken JSON is an error for the whole file, while bad fields in a readable file are
        // warnings one by one.
        engine::Log::Error("Catalogue> " + std::string(file) + ": is not JSON (" + parsed.ToString() + "): no skins");
        return {};
    }
    return FromJson(doc, file, playerBase);
}

ShopCatalogue ShopCatalogue::Load(std::string_view file, engine::GameObject* playerBase) {
    // A file that cannot be found and one that cannot be read both end without text and are
    // reported alike.
    std::optional<std::string> path = engine::Application::ContentFile(file);
    std::optional<std::string> text = path ? engine::FileUtil::ReadAll(*path) : std::nullopt;
    if (!text) {
        engine::Log::Error("Catalogue> " + std::string(file) + ": cannot be read: no skins");
        return {};
    }
    return FromText(*text, file, playerBase);
}

void ShopCatalogue::ApplyTo(GameController& game, ShopManager* shop, std::string_view file) const {
    // Skins and rarities are replaced even when the catalogue is empty, so after a failed load the
    // game has none. The fields below are optional and overwrite the game's value only when the
    // file gave a usable one.
    game.ShopItems = Items;
    // Without a shop manager the rarities are not handed on, but everything for the game still is.
    if (shop) shop->SkinRarity = SkinRarity;
    if (CharacterSkinCosts) game.CharacterSkinCosts = *CharacterSkinCosts;
    if (RampSkinCosts) game.RampSkinCosts = *RampSkinCosts;
    if (StartCharacterSkinName) game.StartCharacterSkinName = *StartCharacterSkinName;
    if (StartRampName) game.StartRampName = *StartRampName;
    if (ProgressSkinUnlockOrder) game.ProgressSkinUnlockOrder = *ProgressSkinUnlockOrder;
    if (DailyMissionsSkinUnlockOrder) game.DailyMissionsSkinUnlockOrder = *DailyMissionsSkinUnlockOrder;
    if (DailyLoginSkinUnlockOrder) game.DailyLoginSkinUnlockOrder = *DailyLoginSkinUnlockOrder;
    if (ChestRoomSkinUnlockOrder) game.ChestRoomSkinUnlockOrder = *ChestRoomSkinUnlockOrder;
    const Problems problems(file);
    // Checked after the copying and on the game's own fields, so a start name that the file did
    // not give is also tested against the new skins.
    CheckStartSkin("StartCharacterSkinName", game.StartCharacterSkinName, game.ShopItems.CharacterSkins, problems);
    CheckStartSkin("StartRampName", game.StartRampName, game.ShopItems.RampSkins, problems);
}

void ShopCatalogue::LoadInto(GameController& game, ShopManager* shop) {
    // The game's base character is the template for skins without a look of their own, so
    // playerBase has to be set before this call.
    Load(kFile, game.playerBase.Get()).ApplyTo(game, shop, kFile);
}

}  // namespace Nivra
