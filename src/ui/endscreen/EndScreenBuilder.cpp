/*
 * Instantiates the two layouts, copies the nodes found in them into the controller's fields and
 * connects their buttons to its handlers. Build registers the layout parts before it loads
 * anything, then handles each layout on its own, so a missing one does not hold back the other.
 * The back steps are filled last and in every case. Click handlers and back steps keep a reference
 * to the controller, which therefore has to outlive them.
 */
#include "ui/endscreen/EndScreenBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "ui/UIController.h"
#include "ui/UIFrameBuilder.h"
#include "ui/endscreen/EndScreenView.h"
#include "ui/meta/shop/UnlockSkinPopUp.h"
#include "ui/widgets/CollectButton.h"

namespace Nivra {

using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr const char* kEndScreen = "ui/layouts/EndScreen.json";
constexpr const char* kRevive = "ui/layouts/Revive.json";

// A layout that cannot be loaded gives an empty instance, which Build takes as false and counts as
// missing.
ui::UIInstance Instantiate(const char* path, engine::Transform* parent) {
    auto layout = ui::UILayout::Load(path);
    if (!layout) return {};
    return layout->Instantiate(parent);
}

// The layout's button at `ref` calls `fn` on a click, for as long as the controller lives.
template <class F>
void Bind(UIController& controller, const ui::UIInstance& inst, const char* ref, F&& fn) {
    CustomButton* button = inst.Get<CustomButton>(ref);
    if (!button) {
        engine::Log::Warning(std::string("EndScreen> no button ") + ref + " in the layout");
        return;
    }
    button->OnButtonClicked.Add(std::forward<F>(fn), controller.Life(), &controller);
}

// A handle that gives no object counts as not shown, and so does an object whose parent is
// switched off.
bool Shown(const engine::Handle<GameObject>& object) {
    const GameObject* go = object.Get();
    return go && go->activeInHierarchy();
}

void BuildEndScreen(UIController& c, const ui::UIInstance& inst) {
    c.EndScreen = inst.root;
    inst.root->AddComponent<EndScreenView>();
    c.BG = inst.Get<ui::Image>("BG");
    c.FeedbackText = inst.Get<ui::Text>("Feedback");
    c.HighScoreRoot = inst.Object("HighScoreRoot");
    c.HighScoreText = inst.Get<ui::Text>("HighScoreText");
    c.ScorePanelRoot = inst.Object("ScorePanelRoot");
    c.ScorePanelText = inst.Get<ui::Text>("ScorePanelText");
    c.CoinRewardRoot = inst.Object("CoinRewardRoot");
    c.CoinRewardText = inst.Get<ui::Text>("CoinRewardText");
    c.StartCoinRT = ui::RectOf(inst.Object("CoinRoot"));
    c.GiftRoot = inst.Object("GiftRoot");
    c.GiftBG = inst.Get<ui::Image>("GiftBG");
    c.GiftImage = inst.Get<ui::RawImage>("GiftImage");
    c.GiftFill = inst.Get<ui::Image>("GiftFill");
    c.GiftFillIcon = inst.Get<ui::Image>("GiftIcon");
    c.GiftText = inst.Get<ui::Text>("GiftText");
    c.TapToPlay = inst.Object("TapToPlay");

    // The collect button is put on its node in code, so its roots are looked up in the same layout
    // instance and handed over here.
    if (GameObject* object = inst.Object("Collect")) {
        auto* collect = object->AddComponent<CollectButton>();
        collect->ClassicRoot = inst.Object("ClassicRoot");
        collect->ChestRoomRoot = inst.Object("ChestRoomRoot");
        collect->AdRoot = inst.Object("AdRoot");
        collect->NoThanksRoot = inst.Object("NoThanksRoot");
        collect->AdText = inst.Get<ui::Text>("AdText");
        collect->Hide();
        // The node starts switched off, which also keeps the end screen's back step from applying
        // until something switches it on.
        object->SetActive(false);
        c.CollectButton = collect;
        // The same object is kept on the controller too, because the back step has to know whether
        // the refusal is on screen.
        c.NoThanksForRVMultiplyObject = collect->NoThanksRoot;
    }
    Bind(c, inst, "NoThanksRoot", [&c] { c.OnNoThanksButtonClickedForRVMultiply(); });
    // The flag tells the shared handler where the refusal came from: false here, true from the
    // revive offer.
    Bind(c, inst, "TapToPlay", [&c] { c.OnNoThanksButtonClicked(false); });
    if (GameObject* tap = c.TapToPlay.Get()) tap->SetActive(false);

    c.WinFeedbackMessages = {"FeedbackWin1", "FeedbackWin2", "FeedbackWin3", "FeedbackWin4"};
    c.LoseFeedbackMessages = {"FeedbackLose1", "FeedbackLose2", "FeedbackLose3"};
}

void BuildRevive(UIController& c, const ui::UIInstance& inst) {
    c.ReviveWidget = inst.Object("ReviveWidget");
    c.ReviveFillCircle = inst.Get<ui::Image>("ReviveFillCircle");
    c.ReviveButton = inst.Object("ReviveButton");
    c.NoThanksObject = inst.Get<ui::Text>("NoThanks");
    c.ReviveText = inst.Get<ui::Text>("ReviveText");
    c.ReviveScreen = inst.Object("ReviveScreen");
    Bind(c, inst, "ReviveButton", [&c] { c.OnReviveButtonClicked(); });
    Bind(c, inst, "NoThanks", [&c] { c.OnNoThanksButtonClicked(true); });
    Bind(c, inst, "ReviveScreen", [&c] { c.OnReviveScreenClicked(); });
}

void FillBackSteps(UIController& c) {
    // A back step is a test followed by an action: the action repeats what the matching button
    // does, here the refusal of the revive.
    c.BackSteps.revive = {[&c] { return Shown(c.ReviveWidget); }, [&c] { c.OnNoThanksButtonClicked(true); }};
    c.BackSteps.endScreen = {
        [&c] {
            const CollectButton* collect = c.CollectButton.Get();
            return collect && collect->gameObject()->activeInHierarchy();
        },
        [&c] {
            const CollectButton* collect = c.CollectButton.Get();
            // Going back while an ad is offered and its refusal is visible sets NoBump first,
            // since OnCollectButtonClicked runs straight after and must find it set.
            if (collect && collect->Type == CollectButtonType::Ad && Shown(c.NoThanksForRVMultiplyObject))
                c.NoBump = true;
            c.OnCollectButtonClicked();
        }};
    // The pop-up's handle is read on each test and not now, so an offer assigned after the build
    // is still found.
    c.BackSteps.endLevelSkin = {
        [&c] {
            const UnlockSkinPopUp* offer = c.UnlockEndLevelSkinPopUp.Get();
            return offer && offer->IsShown();
        },
        [&c] { c.RefuseToUnlockEndLevelSkin(); }};
}

}  // namespace

bool EndScreenBuilder::Build(UIController& controller, engine::Transform* canvas) {
    UIFrameBuilder::RegisterLayoutParts();
    bool complete = true;
    if (ui::UIInstance end = Instantiate(kEndScreen, canvas))
        BuildEndScreen(controller, end);
    else
        complete = false;
    if (ui::UIInstance revive = Instantiate(kRevive, canvas))
        BuildRevive(controller, revive);
    else
        complete = false;
    // Runs even after a failed layout: the tests of the steps return false for handles that were
    // left unset.
    FillBackSteps(controller);
    if (!complete) engine::Log::Error("EndScreen> a layout is missing: the end screen lacks those parts");
    return complete;
}

}  // namespace Nivra
