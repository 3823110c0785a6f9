/*
 * Builds the interface frame from JSON layouts and hands its parts to IdleUI, and to UIController
 * when the object is one. Two custom layout parts, for buttons and for localized texts, are
 * registered first because the layouts are turned into objects through them. The frame comes next,
 * since the pop-up root it holds is the parent of the settings pop-up. Message pop-ups and the
 * popping text are built under an inactive holder and kept as templates. A frame that fails to
 * load ends the build with false; a message or settings layout that fails only leaves a null
 * reference.
 */
#include "ui/UIFrameBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "services/StaticLocalization.h"
#include "ui/IdleUI.h"
#include "ui/UIController.h"
#include "ui/popups/DarkBG.h"
#include "ui/popups/PopUpInfoVariant.h"
#include "ui/popups/PopUpSettings.h"
#include "ui/widgets/CustomButton.h"

namespace Nivra {

using engine::GameObject;
using engine::Handle;
namespace ui = engine::ui;

namespace {

constexpr const char* kFrame = "ui/layouts/UIFrame.json";
constexpr const char* kInfo = "ui/layouts/PopUpInfo.json";
constexpr const char* kRating = "ui/layouts/PopUpRating.json";
constexpr const char* kSettings = "ui/layouts/PopUpSettings.json";
constexpr const char* kPoppingText = "ui/layouts/PoppingText.json";

// "customButton": {"label": false} leaves the label out (icon buttons).
void BuildCustomButton(GameObject& go, const nlohmann::json& v, ui::UIInstance& inst) {
    // The component is added at once so that references to it can be resolved, but its look is
    // read after the build, when the image, the bevel and the child texts exist whatever order
    // they were made in.
    go.AddComponent<CustomButton>();
    // Only an object with "label" set to false drops the label. A plain true, or an object without
    // that entry, keeps it.
    const bool label = !(v.is_object() && v.value("label", true) == false);
    // The work waits until the layout is finished, so it holds a handle and not the reference,
    // which could be stale by then.
    Handle<GameObject> h(&go);
    inst.afterBuild.push_back([h, label](ui::UIInstance&) {
        GameObject* g = h.Get();
        CustomButton* b = g ? g->GetComponent<CustomButton>() : nullptr;
        if (!b) return;
        // The designed look is the clickable look; not clickable greys it out.
        if (auto* image = g->GetComponent<ui::Image>()) {
            b->ButtonImage = image;
            b->ActiveColor = image->color();
        }
        b->UnactiveColor = ui::Palette::Locked;
        if (auto* bevel = g->GetComponent<ui::Shadow>()) {
            b->ActiveBevelColor = bevel->color();
            b->UnactiveBevelColor = engine::Color(0.56f, 0.61f, 0.70f, 1);
        }
        if (!label) return;
        // Inactive children are searched too, and the first text found becomes the label. Both
        // colours come from that text, so a button that can't be clicked shows it by its face and
        // bevel while the label keeps its colour.
        for (auto* text : g->GetComponentsInChildren<ui::Text>(true)) {
            b->LabelText = text;
            b->ButtonTextActiveColor = text->color();
            b->ButtonTextInactiveColor = text->color();
            break;
        }
    });
}

void BuildLocKey(GameObject& go, const nlohmann::json& v, ui::UIInstance&) {
    // Anything but a string is refused here, before a component with a useless key is added.
    if (!v.is_string()) throw std::invalid_argument("not a key");
    go.AddComponent<StaticLocalization>()->Key = v.get<std::string>();
}

// The message pop-up's references out of its layout.
template <class Info>
GameObject* BuildMessageTemplate(const char* path, engine::Transform* templates) {
    ui::UIInstance inst = ui::UILayout::Instantiate(path, templates);
    if (!inst) return nullptr;
    auto* info = inst.root->AddComponent<Info>();
    // Title, header and picture are optional, so each is looked up only if the layout names it.
    // The body, the buttons and the window parts below are fetched without that test, so a layout
    // used here has to name them.
    if (inst.refs.count("Window.Title")) info->TitleText = inst.Get<ui::Text>("Window.Title");
    if (inst.refs.count("Window.Header")) info->TitleRoot = inst.Object("Window.Header");
    if (inst.refs.count("Picture")) info->Image = inst.Get<ui::Image>("Picture");
    info->DescriptionText = inst.Get<ui::Text>("Body");
    info->AcceptButton = inst.Get<CustomButton>("Accept");
    info->AcceptButtonText = inst.Get<ui::Text>("Accept.Label");
    info->DeclineButton = inst.Get<CustomButton>("Decline");
    info->DeclineButtonText = inst.Get<ui::Text>("Decline.Label");
    info->CloseButton = inst.Get<CustomButton>("Window.Close");
    info->BG = inst.Object("Window.Face");
    return inst.root;
}

PopUpSettings* BuildSettings(engine::Transform* popUpRoot) {
    ui::UIInstance inst = ui::UILayout::Instantiate(kSettings, popUpRoot);
    if (!inst) return nullptr;
    auto* settings = inst.root->AddComponent<PopUpSettings>();
    settings->SoundButton = inst.Get<CustomButton>("Sound");
    settings->MusicButton = inst.Get<CustomButton>("Music");
    settings->HapticsButton = inst.Get<CustomButton>("Haptics");
    settings->ActiveColor = ui::Palette::Primary;
    settings->UnactiveColor = ui::Palette::Locked;
    // Both states use the same circle; on and off differ only by the two colours above.
    settings->ActiveSprite = ui::ArtKit::Get("circle").sprite;
    settings->UnactiveSprite = ui::ArtKit::Get("circle").sprite;
    settings->Root = inst.Object("Window");
    settings->CrossButton = inst.Get<CustomButton>("Window.Close");
    settings->TitleText = inst.Object("Window.Header");
    settings->VersionInfo = inst.Get<ui::Text>("Version");
    settings->BottomText = inst.Object("Bottom");
    if (auto* title = inst.Get<ui::Text>("Window.Title")) {
        title->SetText("Settings");
        // The English word is set at once and also serves as the key for the localized text.
        title->gameObject()->AddComponent<StaticLocalization>()->Key = "Settings";
    }
    return settings;
}

}  // namespace

void UIFrameBuilder::RegisterLayoutParts() {
    // The names given here are the keys used in the JSON files, so renaming one means changing the
    // layouts with it.
    ui::UILayout::RegisterPart("customButton", BuildCustomButton);
    ui::UILayout::RegisterPart("locKey", BuildLocKey);
}

bool UIFrameBuilder::Build(IdleUI& idle) {
    RegisterLayoutParts();
    engine::Transform* canvas = idle.transform();
    ui::UIInstance frame = ui::UILayout::Instantiate(kFrame, canvas);
    // Nothing has been assigned to the IdleUI yet, so on failure its references stay as they were.
    if (!frame) {
        engine::Log::Error("UI> no interface frame layout: no pop-ups, effects or loading screen");
        return false;
    }
    idle.FXBack = frame.Object("FXBack")->transform();
    idle.FXFront = frame.Object("FXFront")->transform();
    idle.ParentPoppingTexts = frame.Object("PoppingTexts")->transform();
    // Has to be set before the settings pop-up is built below, which takes this root as its
    // parent.
    idle.PopUpRoot = frame.Object("PopUpRoot")->transform();
    idle.LoadingBGImage = frame.Get<ui::Image>("LoadingBG");
    idle.LoadingSplashImage = frame.Get<ui::Image>("LoadingSplash");
    idle.LoadingText = frame.Get<ui::Text>("LoadingText");
    idle.ApplyHeaderOffset(ui::RectOf(frame.Object("TopBar")));

    // The backdrop's object waits under the frame's canvas object.
    GameObject* dark = frame.Object("DarkBG");
    auto* bg = dark->AddComponent<DarkBG>();
    bg->DarkBGVisual = frame.Object("DarkBGVisual");
    bg->AsyncRoot = frame.Object("Async");
    // Called after both references are in place, so the backdrop starts from its reset state with
    // its parts known.
    bg->Reset();

    // Templates live in an inactive holder: copies are made for each use.
    GameObject* templates = ui::CreateUIObject("Templates", canvas);
    // Switched off before any template is built under it, so the templates never become active in
    // the scene themselves.
    templates->SetActive(false);
    idle.PopUpInfoPrefab = BuildMessageTemplate<PopUpInfoVariant>(kInfo, templates->transform());
    idle.CustomRatingPopUp = BuildMessageTemplate<PopUpInfoVariant>(kRating, templates->transform());
    ui::UIInstance popping = ui::UILayout::Instantiate(kPoppingText, templates->transform());
    idle.PoppingTextPrefab = popping.root;

    // Unlike the messages, this one is built straight under the pop-up root: it is the pop-up
    // itself and not a template to copy.
    PopUpSettings* settings = BuildSettings(idle.PopUpRoot.Get());
    // A plain IdleUI has no settings references to fill, so this step is for the controller alone.
    // The button is bound last, once both it and the pop-up are set.
    if (auto* controller = dynamic_cast<UIController*>(&idle)) {
        controller->PopUpSettings = settings;
        controller->SettingsButton = frame.Get<CustomButton>("SettingsButton");
        controller->BindSettingsButton();
    }
    // Effects behind go below every screen; the rest of the frame stays on top.
    idle.FXBack->SetParent(canvas, false);
    // First among its siblings, it is drawn before the others and so lies behind them.
    idle.FXBack->SetAsFirstSibling();
    return true;
}

}  // namespace Nivra
