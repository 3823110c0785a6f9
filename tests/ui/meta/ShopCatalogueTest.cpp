// The skin catalogue file: the shipped one through the real scene, and small
// bad files whose every slip is named by file and field while the rest loads.
#include <gtest/gtest.h>

#include <set>

#include "../../frame/GameControllerTestSupport.h"
#include "engine/core/Log.h"
#include "frame/JSONUtils.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "services/LocalizationManager.h"
#include "ui/meta/ShopCatalogue.h"
#include "ui/meta/ShopManager.h"

namespace Nivra::testing {
namespace {

// Checks that catalogue text becomes the game's skins, prices and unlock orders, and that bad
// input costs no more than the entry or field it sits in. A document goes through
// ShopCatalogue::FromJson, FromText or Load, which build a catalogue and log what they reject, and
// ApplyTo then writes it into the GameController and the ShopManager. The tests read both ends:
// the captured log lines and the state of the running game. A LogCapture must therefore be open
// before the load it is meant to observe, and ApplyTo must run before the game's lists are read.
class ShopCatalogueTest : public GameRunTest {
protected:
    // The parameter is auto so that one helper serves both the character list and the ramp list,
    // whose element types differ.
    static std::vector<std::string> Names(const auto& skins) {
        std::vector<std::string> names;
        for (const auto& s : skins) names.push_back(s->Name);
        return names;
    }
    static Json Doc(const char* text) {
        Json doc;
        EXPECT_TRUE(JSONUtils::Parse(text, doc).ok()) << text;
        return doc;
    }
};

TEST_F(ShopCatalogueTest, TheShippedCatalogueLoadsWhole) {
    // Opened before the game starts so that whatever is logged while the scene loads its own
    // catalogue is counted too.
    engine::LogCapture log;
    GameController& game = StartedGame();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Catalogue>"), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Catalogue>"), 0u);
    const ShopItems& items = game.ShopItems;
    EXPECT_GE(items.CharacterSkins.size(), 8u);
    EXPECT_GE(items.RampSkins.size(), 4u);
    ShopManager& shop = *ShopManager::Instance();
    ASSERT_GE(shop.SkinRarity.size(), 2u);
    for (const auto& row : shop.SkinRarity) {
        EXPECT_TRUE(LocalizationManager::Instance()->HasKey(row.Name)) << row.Name << ": a rarity title with text";
        EXPECT_NE(row.BGColor, row.TextColor) << row.Name;
    }
    auto check = [&](const SkinObject& skin) {
        EXPECT_TRUE(skin.ShopPicto) << skin.Name;
        // A rarity is an index into SkinRarity, so it must stay below the number of rows: with
        // four rows the highest valid rarity is 3.
        EXPECT_LT(skin.Rarity, static_cast<int>(shop.SkinRarity.size())) << skin.Name;
    };
    std::set<engine::GameObject*> templates;
    for (const auto& skin : items.CharacterSkins) {
        check(*skin);
        ASSERT_TRUE(skin->Skin.Get()) << skin->Name;
        // insert().second is false when the template is already in the set, which catches two
        // characters sharing one look.
        EXPECT_TRUE(templates.insert(skin->Skin.Get()).second) << skin->Name << " wears its own look";
    }
    for (const auto& skin : items.RampSkins) {
        check(*skin);
        EXPECT_TRUE(skin->Skin && skin->Skin->Material) << skin->Name;
    }
    // Each kind has something to buy and something to win.
    EXPECT_GE(shop.GetRemaingPurchasableCharacterSkinCount(), 1);
    EXPECT_GE(shop.GetRemaingPurchasableRampSkinCount(), 1);
    // The range starts at 1 because rarity 0 is what the shop sells; the gifts come from the
    // rarities above it.
    EXPECT_TRUE(shop.GetLockedItemInRarityRange(1, 3, std::nullopt, true, true, true));
    // Prices depend on how many rarity 0 skins are owned, so these two hold for a fresh save that
    // has just the start skins.
    EXPECT_EQ(game.CharacterSkinCost(), 5000);
    EXPECT_EQ(game.RampSkinCost(), 7000);
    // The start skins are granted and worn; the order lists reach their readers.
    EXPECT_EQ(Save().SelectedCharacterSkin, game.StartCharacterSkinName);
    EXPECT_EQ(Save().SelectedRampSkin, game.StartRampName);
    EXPECT_TRUE(ShopManager::IsSkinUnlocked(ShopManager::GetSkinWithName(game.StartRampName).get()));
    for (const std::string* order : {&game.ProgressSkinUnlockOrder, &game.DailyMissionsSkinUnlockOrder,
                                     &game.DailyLoginSkinUnlockOrder, &game.ChestRoomSkinUnlockOrder})
        EXPECT_FALSE(order->empty());
    // Patch scripts reach the name rule by its name.
    WexScript::Script("$standard = ShopManager.StandardizeName(\"  Gold  Yeti \");").Run();
    // The script assigns its variable at top level, so it is found on the root frame of the global
    // context after Run().
    auto standard = WexScript::ScriptContext::GlobalContext().RootFrame().GetOwnVariable("$standard");
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->currentValue.AsString(), "goldyeti");
}

TEST_F(ShopCatalogueTest, EverySlipIsNamedByFileAndFieldAndTheRestLoads) {
    GameController& game = StartedGame();
    // Of the six characters two survive: "Fox" has an unreadable rarity, the third entry has no
    // name, "Owl" points past the last rarity row and the second "Base" is a duplicate, while
    // "Yeti" has faults just in optional fields and is kept without them. A missing Rarity, as on
    // "Ice", or a missing TextColor, as on "Rare", draws no warning.
    const Json doc = Doc(R"({
        "SkinRarity": [{"Name": "Common", "BGColor": "Primary", "TextColor": "#FFFFFF"},
                       {"Name": "Rare", "BGColor": "mauve"}, 7],
        "CharacterSkins": [
            {"Name": "Base", "Rarity": 0, "ShopPicto": "hanger", "Skin": "Base.json"},
            {"Name": "Fox", "Rarity": "high"},
            {"Rarity": 1},
            {"Name": "Owl", "Rarity": 9},
            {"Name": "Base", "Rarity": 1},
            {"Name": "Yeti", "Rarity": 1, "ShopPicto": "no_such_picture", "Skin": "Missing.json", "Colour": 1}
        ],
        "RampSkins": [5, {"Name": "Ice", "Skin": "Ice.json"}, {"Name": "Lava", "Rarity": 1, "Skin": "../x.json"}],
        "CharacterSkinCosts": [100, -5, "x", 300],
        "RampSkinCosts": "cheap",
        "StartRampName": "Frost",
        "DailyMissionsSkinUnlockOrder": "yeti; Nobody,,LAVA",
        "ChestRoomSkinUnlockOrder": 3,
        "CharacterSkin": []
    })");
    // Opened after the game has started, so the lines counted below come from this document alone.
    engine::LogCapture log;
    // The last argument is the character that a skin without a readable look falls back to.
    // Loading and applying both log, so both must run inside the capture.
    const ShopCatalogue catalogue = ShopCatalogue::FromJson(doc, "shop/Bad.json", game.playerBase.Get());
    catalogue.ApplyTo(game, ShopManager::Instance(), "shop/Bad.json");
    // Indexes in the messages are positions in the file, not in the loaded list: "Yeti" is
    // CharacterSkins[5] here but ends up at index 1.
    const char* named[] = {
        "SkinRarity[1].BGColor: \"mauve\"",     "SkinRarity[2]: is not an object",
        "CharacterSkins[1].Rarity: \"high\"",   "CharacterSkins[2].Name: missing",
        "CharacterSkins[3].Rarity: 9 has no row", "CharacterSkins[4].Name: \"Base\" is listed twice",
        "CharacterSkins[5].ShopPicto: \"no_such_picture\" is neither",         "CharacterSkins[5].Skin: skins/Missing.json",
        "CharacterSkins[5].Colour: is not",     "RampSkins[0]: is not an object",
        "RampSkins[2].Skin: ramps/../x.json",   "CharacterSkinCosts[1]: -5",
        "CharacterSkinCosts[2]: \"x\"",         "RampSkinCosts: is not a list",
        "StartRampName: \"Frost\" names no listed skin: \"Ice\"", "DailyMissionsSkinUnlockOrder: \"Nobody\"",
        "ChestRoomSkinUnlockOrder: 3 is not a text", "CharacterSkin: is not a catalogue field",
    };
    for (const char* fragment : named)
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("Catalogue> shop/Bad.json: ") + fragment), 1u)
            << fragment;
    // The total has to equal the size of the table, so a new slip in the document needs its own
    // row above, and a fault reported twice fails the test.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Catalogue>"), std::size(named)) << "nothing else";

    EXPECT_EQ(Names(game.ShopItems.CharacterSkins), (std::vector<std::string>{"Base", "Yeti"}));
    EXPECT_EQ(Names(game.ShopItems.RampSkins), (std::vector<std::string>{"Ice", "Lava"}));
    const auto& yeti = game.ShopItems.CharacterSkins[1];
    EXPECT_FALSE(yeti->ShopPicto);
    EXPECT_EQ(yeti->Skin.Get(), game.playerBase.Get()) << "no look: plays as the base character";
    EXPECT_NE(game.ShopItems.CharacterSkins[0]->Skin.Get(), game.playerBase.Get()) << "Base.json is read";
    EXPECT_EQ(game.ShopItems.RampSkins[1]->Skin->Name, "Lava") << "the plain look, named after its skin";
    // Skins refer to rarity rows by index, so dropping the third row, the bare 7, or any other bad
    // row would shift the rows after it.
    ASSERT_EQ(ShopManager::Instance()->SkinRarity.size(), 3u) << "a bad row keeps its place";
    EXPECT_EQ(ShopManager::Instance()->SkinRarity[1].BGColor, engine::Color::white());
    // The negative and the text entries are left out and the rest close up: 100, -5, "x", 300
    // becomes 100, 300.
    EXPECT_EQ(game.CharacterSkinCosts, (std::vector<int32_t>{100, 300}));
    EXPECT_EQ(game.RampSkinCosts, (std::vector<int32_t>{7000}));
    // A start ramp that is not listed is replaced by the first ramp that is, so the game still has
    // one to grant.
    EXPECT_EQ(game.StartRampName, "Ice");
    EXPECT_EQ(game.DailyMissionsSkinUnlockOrder, "yeti; Nobody,,LAVA") << "kept: the picker skips the unknown piece";

    // The game plays on with what loaded.
    ShopManager::Instance()->Init();
    // More than either remaining character price, 100 or 300, so the click below is refused for
    // want of a skin and not for want of coins.
    Save().CurrencyAmount = 1000;
    ShopManager::Instance()->OnUnlockRandomSkinClicked();
    EXPECT_EQ(Save().CurrencyAmount, 1000) << "nothing of rarity 0 left to buy";
    // The order is split at both ";" and ",", and its pieces are matched without regard to case,
    // so "yeti" finds the skin "Yeti" before "LAVA" is reached.
    auto gift = ShopManager::Instance()->GetLockedItemInRarityRange(1, 3, game.DailyMissionsSkinUnlockOrder, false,
                                                                    false, false);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->Name, "Yeti");
    Frames(30);
}

TEST_F(ShopCatalogueTest, AnUnreadableFileLeavesAnEmptyCatalogueAndTheGameRuns) {
    engine::LogCapture log;
    // No fallback character is needed here, as none of these three inputs yields a skin.
    EXPECT_TRUE(ShopCatalogue::Load("shop/NoSuchCatalogue.json", nullptr).Items.CharacterSkins.empty());
    EXPECT_TRUE(ShopCatalogue::FromText("{\"CharacterSkins\": [", "shop/Cut.json", nullptr).SkinRarity.empty());
    EXPECT_TRUE(ShopCatalogue::FromText("[1, 2]", "shop/List.json", nullptr).Items.RampSkins.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Catalogue> shop/NoSuchCatalogue.json: cannot be read"), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Catalogue> shop/Cut.json: is not JSON"), 1u);
    // Valid JSON of the wrong shape is a warning on the root, whereas a file that cannot be read
    // or parsed is an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Catalogue> shop/List.json: (root): is not an object"), 1u);

    // A scene whose catalogue came out empty starts and runs.
    afterBuild = [] {
        // The text does not parse, so an empty catalogue is applied and replaces the skins the
        // scene had loaded.
        ShopCatalogue::FromText("not json", "shop/Catalogue.json", nullptr)
            .ApplyTo(*GameController::Instance(), ShopManager::Instance(), "shop/Catalogue.json");
    };
    // The hook has to be set before this call, which builds and starts the scene.
    GameController& game = StartedGame();
    EXPECT_TRUE(game.ShopItems.CharacterSkins.empty());
    // -1 stands for no page with anything affordable, which is also the answer when there are no
    // skins at all.
    EXPECT_EQ(ShopManager::Instance()->EnoughMoneyToBuyFromPage(), -1);
    ShopManager::Instance()->OnUnlockRandomSkinClicked();
    Frames(60);
    EXPECT_TRUE(GameManagerBase::IsGameInitialized());
}

}  // namespace
}  // namespace Nivra::testing
