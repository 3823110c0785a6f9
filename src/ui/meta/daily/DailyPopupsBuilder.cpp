/*
 * Turns two layout files into the daily-missions and daily-rewards pop-ups and hands both to the
 * screen controller. Build picks the parent and calls one builder per pop-up; each instantiates
 * its layout, adds the pop-up component, fills its handles by looking up names in the layout,
 * builds three tiles, sets the title and calls Bind last. The lookup names are therefore a
 * contract with the JSON files: renaming an element there means changing it here too.
 */
#include "ui/meta/daily/DailyPopupsBuilder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "services/LocalizationManager.h"
#include "services/StaticLocalization.h"
#include "ui/UIController.h"
#include "ui/meta/daily/DailyMissionPopup.h"
#include "ui/meta/daily/DailyRewardPopup.h"
#include "ui/meta/daily/MissionTile.h"
#include "ui/meta/daily/RewardTile.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/widgets/AdButton.h"
#include "ui/widgets/CustomButton.h"

namespace Nivra {

namespace ui = engine::ui;
using engine::GameObject;

namespace {

constexpr const char* kMissions = "ui/layouts/DailyMissionPopup.json";
constexpr const char* kRewards = "ui/layouts/DailyRewardPopup.json";
constexpr const char* kRewardedVideo = "rewardedVideo";

// The window's title, in the player's language (also after a change of language).
void Title(const ui::UIInstance& inst, const char* key) {
    ui::Text* title = inst.Get<ui::Text>("Window.Title");
    if (!title) return;
    title->SetText(LocalizationManager::Text(key));
    // The key is stored next to the text set above, which covers only the current language.
    title->gameObject()->AddComponent<StaticLocalization>()->Key = key;
}

// A rewarded-video button on a pill of the layout, coloured from it.
AdButton* MakeAdButton(GameObject* object, ui::Text* label, const std::string& labelKey) {
    // Without the object there is no button, and the caller's handle stays empty.
    if (!object) return nullptr;
    auto* button = object->AddComponent<AdButton>();
    if (auto* image = object->GetComponent<ui::Image>()) {
        button->ButtonImage = image;
        // The active look is read from the layout, so a restyled pill needs no change here; the
        // inactive colours are fixed in code.
        button->ActiveColor = image->color();
    }
    button->UnactiveColor = ui::Palette::Locked;
    if (auto* bevel = object->GetComponent<ui::Shadow>()) {
        button->ActiveBevelColor = bevel->color();
        button->UnactiveBevelColor = engine::Color(0.56f, 0.61f, 0.70f, 1);
    }
    if (label) {
        button->LabelText = label;
        // Both states take the label's layout colour, so only the pill and its bevel change when
        // the button becomes inactive.
        button->ButtonTextActiveColor = label->color();
        button->ButtonTextInactiveColor = label->color();
    }
    // Called last, so that Init finds the image, label and colours already assigned.
    button->Init(LocalizationManager::Text(labelKey), kRewardedVideo);
    return button;
}

// `ref` names the tile's object and prefixes its parts: "Mission2" leads to
// "Mission2.ClaimButton". Ids run from 0 for Mission1 to 2 for Mission3. A missing object gives a
// null tile, which the pop-up's loops over its tiles skip.
MissionTile* BuildMissionTile(const ui::UIInstance& inst, const std::string& ref, int id, DailyMissionPopup* popup) {
    GameObject* object = inst.Object(ref);
    if (!object) return nullptr;
    auto* tile = object->AddComponent<MissionTile>();
    const std::string p = ref + ".";
    tile->MissionId = id;
    // The tile gets a way back to its pop-up, which owns the shared coin flight.
    tile->Popup = popup;
    tile->ClaimButton = inst.Get<CustomButton>(p + "ClaimButton");
    tile->SkipButton = MakeAdButton(inst.Object(p + "SkipButton"), inst.Get<ui::Text>(p + "SkipLabel"), "Skip");
    tile->ProgressionBarRoot = inst.Object(p + "ProgressionBarRoot");
    tile->ProgressionImage = inst.Get<ui::Image>(p + "ProgressionImage");
    tile->ProgressionText = inst.Get<ui::Text>(p + "ProgressionText");
    tile->MissionText = inst.Get<ui::Text>(p + "MissionText");
    tile->CoinAmountText = inst.Get<ui::Text>(p + "CoinAmountText");
    tile->CoinRoot = inst.Get<ui::RectTransform>(p + "CoinRoot");
    tile->ClaimedBG = inst.Object(p + "ClaimedBG");
    tile->CheckPicto = inst.Object(p + "CheckPicto");
    return tile;
}

DailyMissionPopup* BuildMissions(engine::Transform* parent) {
    ui::UIInstance inst = ui::UILayout::Instantiate(kMissions, parent);
    // Without a layout nothing is built, and Build reports the gap.
    if (!inst) return nullptr;
    auto* popup = inst.root->AddComponent<DailyMissionPopup>();
    // The component sits on the instance's root, while Show and Hide switch the object the layout
    // names "Root".
    popup->Root = inst.Object("Root");
    popup->Mission1 = BuildMissionTile(inst, "Mission1", 0, popup);
    popup->Mission2 = BuildMissionTile(inst, "Mission2", 1, popup);
    popup->Mission3 = BuildMissionTile(inst, "Mission3", 2, popup);
    popup->GiftBGPicto = inst.Get<ui::Image>("GiftBGPicto");
    popup->GiftOutline = inst.Get<ui::Image>("GiftOutline");
    // The layout supplies only the object; the badge component is added here. Without the object
    // the handle stays empty, and the pop-up checks for that.
    if (GameObject* rarity = inst.Object("RarityBox")) popup->RarityBox = rarity->AddComponent<RarityBox>();
    popup->CoinLayout = inst.Object("CoinLayout");
    popup->CoinLayoutText = inst.Get<ui::Text>("GiftCoinAmount");
    popup->GiftCoinRoot = inst.Get<ui::RectTransform>("GiftCoinRoot");
    popup->ProgressionBarRoot = inst.Object("ProgressionBarRoot");
    popup->ProgresionImage = inst.Get<ui::Image>("ProgresionImage");
    popup->ProgressionText = inst.Get<ui::Text>("ProgressionText");
    popup->ExplanationText = inst.Object("ExplanationText");
    // The same object is reached in two ways: this handle shows and hides it, and the next one
    // holds the rewarded-video button added to it.
    popup->ClaimGiftButton = inst.Object("ClaimGiftButton");
    popup->ClaimPrizeButton = MakeAdButton(inst.Object("ClaimGiftButton"), inst.Get<ui::Text>("ClaimGiftLabel"), "Claim");
    popup->ClaimedBG = inst.Object("ClaimedBG");
    popup->NextMissionTimer = inst.Get<ui::Text>("NextMissionTimer");
    popup->TitleText = inst.Object("Window.Header");
    popup->CrossButton = inst.Get<CustomButton>("Window.Close");
    Title(inst, "Missions");
    // Must follow the assignments above: Bind subscribes to the buttons and tiles it finds, and
    // since it runs only once, a handle filled later would get no handlers.
    popup->Bind();
    return popup;
}

// Follows the same naming scheme as the mission tiles: "SecondReward" leads to
// "SecondReward.DayText", with ids from 0 to 2.
RewardTile* BuildRewardTile(const ui::UIInstance& inst, const std::string& ref, int id, DailyRewardPopup* popup) {
    GameObject* object = inst.Object(ref);
    if (!object) return nullptr;
    auto* tile = object->AddComponent<RewardTile>();
    const std::string p = ref + ".";
    tile->Id = id;
    tile->Popup = popup;
    // The tile's root is the very object that carries the component, and its background is the
    // image on that object.
    tile->Root = object;
    tile->BG = object->GetComponent<ui::Image>();
    tile->RewardBG = inst.Get<ui::Image>(p + "RewardBG");
    tile->RewardOutline = inst.Get<ui::Image>(p + "RewardOutline");
    tile->DayText = inst.Get<ui::Text>(p + "DayText");
    tile->CoinReward = inst.Object(p + "CoinReward");
    tile->CoinRewardText = inst.Get<ui::Text>(p + "CoinRewardText");
    tile->CoinImageRoot = inst.Get<ui::RectTransform>(p + "CoinImageRoot");
    tile->SkinReward = inst.Object(p + "SkinReward");
    tile->Check = inst.Object(p + "Check");
    tile->Sun = inst.Object(p + "Sun");
    // The three state colours come from code, not from the layout, so a restyled JSON does not
    // change them.
    tile->ClaimedColor = engine::Color(0.80f, 0.95f, 0.87f, 1);
    tile->ClaimableColor = ui::Palette::Accent;
    tile->UnClaimedColor = ui::Palette::PanelTint;
    return tile;
}

DailyRewardPopup* BuildRewards(engine::Transform* parent) {
    ui::UIInstance inst = ui::UILayout::Instantiate(kRewards, parent);
    if (!inst) return nullptr;
    auto* popup = inst.root->AddComponent<DailyRewardPopup>();
    popup->Root = inst.Object("Root");
    popup->FirstReward = BuildRewardTile(inst, "FirstReward", 0, popup);
    popup->SecondReward = BuildRewardTile(inst, "SecondReward", 1, popup);
    popup->ThirdReward = BuildRewardTile(inst, "ThirdReward", 2, popup);
    popup->NextRewardTimer = inst.Get<ui::Text>("NextRewardTimer");
    popup->NextRewardButtonTimer = inst.Get<ui::Text>("NextRewardButtonTimer");
    popup->TitleText = inst.Object("Window.Header");
    // One layout element fills three handles: the object here, then its button and its image, so
    // the colours set below belong to that same element.
    popup->NextRewardButton = inst.Object("NextRewardButton");
    popup->ClaimRewardButtonRoot = inst.Get<CustomButton>("NextRewardButton");
    popup->ClaimRewardButtonBG = inst.Get<ui::Image>("NextRewardButton");
    popup->DefaultButtonColor = ui::Palette::Locked;
    popup->ActiveButtonColor = ui::Palette::Success;
    popup->CrossButton = inst.Get<CustomButton>("Window.Close");
    if (GameObject* rarity = inst.Object("RarityBox")) popup->RarityBox = rarity->AddComponent<RarityBox>();
    Title(inst, "DailyRewards");
    // As with the missions, this comes after the handles and tiles are filled.
    popup->Bind();
    return popup;
}

}  // namespace

bool DailyPopupsBuilder::Build(UIController& controller) {
    // Without a pop-up root the pop-ups hang directly under the controller, and the reordering
    // below is skipped.
    engine::Transform* parent = controller.PopUpRoot.Get() ? controller.PopUpRoot.Get() : controller.transform();
    // The frame holding the pop-ups stays last on the canvas: HUD pieces
    // built after it would otherwise draw over the pop-ups.
    if (engine::Transform* frame = controller.PopUpRoot.Get() ? parent->parent() : nullptr;
        frame && frame != controller.transform())
        frame->SetAsLastSibling();
    DailyMissionPopup* missions = BuildMissions(parent);
    DailyRewardPopup* rewards = BuildRewards(parent);
    // Assigned even when null, so one missing layout does not keep the other pop-up from being
    // used.
    controller.DailyMissionPopup = missions;
    controller.DailyRewardPopup = rewards;
    if (!missions || !rewards) engine::Log::Error("Daily> a daily pop-up layout is missing: that pop-up is absent");
    // True only when both exist; false may still mean that one of them works.
    return missions && rewards;
}

}  // namespace Nivra
