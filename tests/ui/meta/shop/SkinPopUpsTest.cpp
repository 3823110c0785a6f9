// The photo booth and the skin pop-ups on the shipped scene: the last caller
// of the booth wins, unlocks answered in turn, the music's jump, the gift
// offer and the rarity label.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Ramp.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/meta/shop/UnlockSkinPopUp.h"

namespace Nivra::testing {
namespace {

using SkinPopUpsTest = ShopSceneTest;

// The tests call the photo booth and the pop-ups directly and check what ends up on the booth's
// stage, which skin and mode it reports, and what the answers do to the save. The booth is shared:
// the new-skin pop-up and the gift offer both put their skin into it, so its Shown value tells
// whose turn it is. OnStage lists the objects under the booth's root, giving an empty list when
// there is no root, so a leftover skin shows up as an extra entry.
std::vector<engine::GameObject*> OnStage(const SkinPhotoBooth& booth) {
    std::vector<engine::GameObject*> out;
    engine::Transform* root = booth.SkinRoot.Get();
    for (int i = 0; root && i < root->childCount(); ++i) out.push_back(root->GetChild(i)->gameObject());
    return out;
}

TEST_F(SkinPopUpsTest, TheBoothShowsOnlyItsLastCaller) {
    StartedGame();
    SkinPhotoBooth& booth = *SkinPhotoBooth::Instance();
    engine::Camera* camera = booth.BoothCamera.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled()) << "off until a skin is shown";
    booth.Close3DSkin();
    EXPECT_FALSE(camera->enabled()) << "closing with nothing shown only switches the camera off";

    auto king = ShopManager::GetSkinWithName("King");
    auto candy = ShopManager::GetSkinWithName("Candy");
    booth.Display3DSkin(king, engine::Color::white(), Skin3DDiplayMode::Fiesta);
    // The second call differs from the first in both kind and mode, so anything left of King would
    // be noticed as a second object on stage or as the party effect still being active.
    booth.Display3DSkin(candy, engine::Color::white(), Skin3DDiplayMode::Classic);
    Frames(1);
    std::vector<engine::GameObject*> shown = OnStage(booth);
    ASSERT_EQ(shown.size(), 1u) << "the second display replaced the first";
    EXPECT_NE(shown[0]->GetComponent<Ramp>(), nullptr);
    EXPECT_EQ(booth.Shown(), candy.get());
    EXPECT_TRUE(camera->enabled());
    // The camera's mask holds only this layer's bit, so a skin left on another layer would be
    // missing from the picture.
    EXPECT_EQ(shown[0]->layer(), SkinPhotoBooth::kBoothLayer);
    EXPECT_EQ(camera->cullingMask, 1 << SkinPhotoBooth::kBoothLayer) << "the booth films its own layer only";
    EXPECT_FALSE(booth.FiestaFX->activeSelf());
    EXPECT_TRUE(booth.IsRotating()) << "ramps turn";

    booth.Display3DSkin(king, engine::Color(0.2f, 0.4f, 0.6f, 1), Skin3DDiplayMode::Fiesta);
    Frames(1);
    shown = OnStage(booth);
    ASSERT_EQ(shown.size(), 1u);
    auto* dancer = shown[0]->GetComponent<PlayerController>();
    ASSERT_NE(dancer, nullptr);
    EXPECT_NE(dancer, GameController::Instance()->playerReference.Get()) << "a copy, not the player";
    EXPECT_TRUE(booth.FiestaFX->activeSelf());
    // The colour was passed with alpha 1, yet the camera must hold 0: red, green and blue are
    // taken from the caller, the alpha is not.
    EXPECT_EQ(camera->backgroundColor.a, 0);
    EXPECT_FLOAT_EQ(camera->backgroundColor.b, 0.6f);
    // The dance is accepted anywhere from 1 to 6, so the test does not depend on which one is
    // picked; 0 would fail.
    const int dance = dancer->Animator->GetInteger("Dance");
    EXPECT_GE(dance, 1);
    EXPECT_LE(dance, 6);
    Frames(2);
    // Index 1 is the animator's second layer, as layers count from zero. Two frames are run first
    // so that the animator can act on the new number.
    EXPECT_TRUE(dancer->Animator->GetCurrentAnimatorStateInfo(1).IsName("Dance"));
    const engine::Quaternion before = booth.SkinRoot->localRotation();
    Frames(10);
    EXPECT_GT(engine::Quaternion::Angle(before, booth.SkinRoot->localRotation()), 1.0f) << "the dancer turns";

    booth.Display3DSkin(king, engine::Color::white(), Skin3DDiplayMode::Classic);
    EXPECT_FALSE(booth.IsRotating()) << "a classic character stands still";
    // The same root was turning a moment ago, so stopping is not enough: it has to be set back, or
    // the still character would face wherever the dancer left off.
    EXPECT_TRUE(booth.SkinRoot->localRotation() == engine::Quaternion::identity());
    booth.Close3DSkin();
    Frames(1);
    EXPECT_TRUE(OnStage(booth).empty());
    EXPECT_FALSE(camera->enabled());
}

TEST_F(SkinPopUpsTest, UnlocksShownTogetherAreAnsweredInTurn) {
    StartedGame();
    auto king = ShopManager::GetSkinWithName("King");
    auto gold = ShopManager::GetSkinWithName("Gold");
    std::vector<std::string> answers;
    // Each callback writes its skin's name with the answer, so the list proves both the order of
    // the answers and that each went to the right skin. The list is captured by reference and
    // outlives both callbacks.
    NewSkin().Show(king, [&](bool equip) { answers.push_back(std::string("King=") + (equip ? "yes" : "no")); });
    NewSkin().Show(gold, [&](bool equip) { answers.push_back(std::string("Gold=") + (equip ? "yes" : "no")); });
    EXPECT_TRUE(NewSkin().IsShown());
    EXPECT_EQ(NewSkin().ShownSkin(), king.get());
    // The count covers only the skins still waiting, not the one on display.
    EXPECT_EQ(NewSkin().Queued(), 1);
    EXPECT_EQ(SkinPhotoBooth::Instance()->Mode(), Skin3DDiplayMode::Fiesta);
    Frames(20);
    EXPECT_TRUE(NewSkin().TitleText->activeSelf()) << "the title pops in after 0.2 s";
    Tap(NewSkin().YesButton.Get());
    EXPECT_EQ(answers, std::vector<std::string>{"King=yes"});
    ASSERT_TRUE(NewSkin().IsShown()) << "the second unlock's turn";
    EXPECT_EQ(NewSkin().ShownSkin(), gold.get());
    EXPECT_EQ(SkinPhotoBooth::Instance()->Shown(), gold.get());
    BackKey();
    EXPECT_EQ(answers, (std::vector<std::string>{"King=yes", "Gold=no"})) << "back answers no";
    EXPECT_FALSE(NewSkin().IsShown());
}

TEST_F(SkinPopUpsTest, AnsweringThroughTheShopKeepsEveryUnlock) {
    StartedGame();
    ShopManager& shop = Shop();
    // Two gifts land before the first pop-up is answered.
    shop.UnlockSkin(ShopManager::GetSkinWithName("King"), false, nullptr);
    // King's pop-up is still unanswered, so Gold has to wait behind it.
    shop.UnlockSkin(ShopManager::GetSkinWithName("Gold"), false, nullptr);
    // The same button is tapped twice: the first tap answers King and brings up Gold, the second
    // answers Gold.
    Tap(NewSkin().YesButton.Get());
    Tap(NewSkin().YesButton.Get());
    EXPECT_FALSE(NewSkin().IsShown());
    EXPECT_EQ(Save().SelectedCharacterSkin, "King");
    // King is a character and Gold a ramp, so they fill different selection fields and both
    // answers can still be checked at the end.
    EXPECT_EQ(Save().SelectedRampSkin, "Gold") << "the queued unlock was equipped too";
    const nlohmann::json disk = SavedOnDisk();
    EXPECT_EQ(disk["SelectedRampSkin"], "Gold");
    EXPECT_TRUE(Contains(disk["UnlockedCharacterSkins"], "King"));
}

TEST_F(SkinPopUpsTest, ShadowAndMusicFollowTheSkin) {
    StartedGame();
    struct Case {
        const char* skin;
        bool ramp;
    } cases[] = {{"King", false}, {"Candy", true}};
    // One character and one ramp are enough to reach both sets of shadow offset and scale.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        NewSkin().Show(ShopManager::GetSkinWithName(c.skin), nullptr);
        engine::ui::RectTransform* shadow = engine::ui::RectOf(NewSkin().Shadow.Get());
        EXPECT_FLOAT_EQ(shadow->anchoredPosition().y,
                        c.ramp ? NewSkin().RampSkinShadowOffset : NewSkin().CharacterSkinShadowOffset);
        const engine::Vector2 scale = c.ramp ? NewSkin().RampSkinShadowScale : NewSkin().CharacterSkinShadowScale;
        EXPECT_FLOAT_EQ(shadow->transform()->localScale().x, scale.x);
        engine::AudioSource* music = NewSkin().Music();
        ASSERT_NE(music, nullptr);
        // The music needs time to start and move on, but must still be short of the ending mark;
        // past it, a jump to the ending could not be seen.
        Frames(30);
        ASSERT_TRUE(music->isPlaying());
        ASSERT_LT(music->time(), NewSkinPopUp::kMusicEndingSeconds);
        const float before = music->time();
        // The answer also clears the pop-up for the next row, whose skin would otherwise be
        // queued. No frame runs before the time is read, so the jump has to happen within the
        // click.
        NewSkin().OnNoButtonClicked();
        // To 8 s, or the clip's end when the shipped clip is shorter.
        const float ending = std::min(NewSkinPopUp::kMusicEndingSeconds, music->clip() ? music->clip()->length() : 0.0f);
        EXPECT_GT(music->time(), before) << "an early close jumps to the ending";
        // A clip of 5 s, for example, gives min(8, 5) = 5, so the expected position is the clip's
        // own end.
        EXPECT_NEAR(music->time(), ending, 0.05f);
    }
}

TEST_F(SkinPopUpsTest, GiftOfferAndRarityLabel) {
    StartedGame();
    UnlockSkinPopUp* gift = UI().UnlockEndLevelSkinPopUp.Get();
    ASSERT_NE(gift, nullptr) << "the screen controller holds the gift offer";
    auto dj = ShopManager::GetSkinWithName("DJ");
    // Init alone already puts the skin into the booth and colours the outline, before Show makes
    // the offer visible.
    gift->Init(dj);
    EXPECT_EQ(SkinPhotoBooth::Instance()->Shown(), dj.get());
    EXPECT_EQ(SkinPhotoBooth::Instance()->Mode(), Skin3DDiplayMode::Classic);
    // The rarity's number is used as an index, so the rows of the table must stay in the same
    // order as the enum.
    const SkinRarity& row = Shop().SkinRarity[static_cast<size_t>(dj->Rarity)];
    EXPECT_EQ(gift->Outline->color(), row.TextColor);
    gift->Show();
    EXPECT_TRUE(gift->IsShown());
    EXPECT_FALSE(gift->NoThanksButton->activeSelf());
    // The delay is bracketed: the button is still hidden after 60 frames and visible after 130. At
    // 60 frames a second, 2 s would be 120 frames, which leaves ten to spare.
    Frames(60);
    EXPECT_FALSE(gift->NoThanksButton->activeSelf());
    Frames(70);
    EXPECT_TRUE(gift->NoThanksButton->activeSelf()) << "no thanks after 2 s";
    // Hiding the offer also has to release the booth, so that no skin stays on stage and the
    // camera stops filming.
    gift->Hide();
    EXPECT_FALSE(gift->IsShown());
    EXPECT_EQ(SkinPhotoBooth::Instance()->Shown(), nullptr);
    EXPECT_FALSE(SkinPhotoBooth::Instance()->BoothCamera->enabled());

    // The two colours cross over: white background field, red text field.
    RarityBox& box = *gift->RarityBox.Get();
    box.Refresh({"Rare", engine::Color::white(), engine::Color(1, 0, 0, 1)});
    // White and red are used because two equal colours would pass even without the swap.
    EXPECT_EQ(box.BG->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(box.Text->color(), engine::Color::white());
    EXPECT_EQ(box.Text->text(), "Rare");
}

}  // namespace
}  // namespace Nivra::testing
