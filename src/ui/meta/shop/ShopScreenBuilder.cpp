/*
 * Assembles the shop screen from layouts and wires it to the shop manager and the idle UI. Build
 * first makes what does not need the shop layout (default rarities, colours, photo sets, pop-ups,
 * the Open command), then instantiates that layout, fills the manager's references, creates the
 * templates it clones from and subscribes the buttons. The order matters: BindShopButtons reads
 * references that BindShop has set, and the panel template needs the skin button template.
 * Elements missing from a layout become null references, while a missing shop layout makes Build
 * fail.
 */
#include "ui/meta/shop/ShopScreenBuilder.h"

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Routine.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "frame/GameController.h"
#include "frame/GameManagerBase.h"
#include "ui/IdleUI.h"
#include "ui/UIController.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/shop/NewSkinPopUp.h"
#include "ui/meta/shop/Panel.h"
#include "ui/meta/shop/RarityBox.h"
#include "ui/meta/shop/ShopPictos.h"
#include "ui/meta/shop/ShopWheelPainter.h"
#include "ui/meta/shop/SkinButton.h"
#include "ui/meta/shop/SkinPhotoBooth.h"
#include "ui/meta/shop/Tab.h"
#include "ui/meta/shop/UnlockSkinPopUp.h"
#include "ui/widgets/AdButton.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/UIUtility.h"

namespace Nivra {

using engine::GameObject;
using engine::Handle;
namespace ui = engine::ui;
namespace Palette = engine::ui::Palette;

namespace {

// Far below the level, apart from each other: only their own cameras see them.
const engine::Vector3 kBoothPlace{0, -1000, 0};
const engine::Vector3 kPictoPlace{60, -1000, 0};
constexpr const char* kFreeCoinsPlacement = "ShopFreeCoins";
constexpr int kFreeCoinsFlights = 15;

// Checks that the name exists before asking for it, so an element the layout does not have gives
// null and the caller's reference simply stays empty.
template <class T>
T* Ref(const ui::UIInstance& inst, const char* name) {
    return inst.refs.count(name) ? inst.Get<T>(name) : nullptr;
}

GameObject* RefObject(const ui::UIInstance& inst, const char* name) {
    return inst.refs.count(name) ? inst.Object(name) : nullptr;
}

// The rarity table when the catalogue's content gives none.
void DefaultRarities(ShopManager& shop) {
    // A table with even one entry is kept whole, so the defaults are not mixed with the content's
    // own rarities. The names below also serve as localization keys, since Panel and RarityBox
    // pass them to LocalizationManager::Text.
    if (!shop.SkinRarity.empty()) return;
    shop.SkinRarity = {{"Common", Palette::Panel, Palette::Primary},
                       {"Rare", Palette::Panel, Palette::Purple},
                       {"Epic", Palette::Panel, Palette::Pink},
                       {"Legendary", Palette::Panel, Palette::AccentDark}};
}

// Unlike the rarity table, these colours are set unconditionally and replace whatever the manager
// held before.
void ShopColours(ShopManager& shop) {
    shop.LockedColor = engine::Color(0.80f, 0.85f, 0.93f, 1);
    shop.UnlockedColor = Palette::PanelTint;
    shop.SelectedColor = engine::Color(0.84f, 0.97f, 0.90f, 1);
    shop.AnimSelectionColor = Palette::Accent;
    shop.OutlineLockedColor = engine::Color(0.66f, 0.72f, 0.83f, 1);
    shop.OutlineUnlockedColor = Palette::Primary;
    shop.OutlineSelectedColor = Palette::Success;
}

GameObject* BuildTemplates(engine::Transform* parent) {
    GameObject* templates = ui::CreateUIObject("ShopTemplates", parent);
    // The holder is inactive, so the templates under it do not show up as part of the screen while
    // they wait to be cloned.
    templates->SetActive(false);
    return templates;
}

// Makes the cell that Panel::Init clones for each skin. It returns null when the layout is
// missing, and a panel given a null prefab creates no cells but still sets its title.
GameObject* BuildSkinButtonTemplate(engine::Transform* templates) {
    ui::UIInstance inst = ui::UILayout::Instantiate(ShopScreenBuilder::kSkinButtonLayout, templates);
    if (!inst) return nullptr;
    auto* button = inst.root->AddComponent<SkinButton>();
    button->Button = inst.root->GetComponent<CustomButton>();
    button->BG = Ref<ui::Image>(inst, "BG");
    button->Outline = Ref<ui::Image>(inst, "Outline");
    button->Picto = Ref<ui::RawImage>(inst, "Picto");
    button->PictoTint = Ref<ui::RawImage>(inst, "Tint");
    button->LockIcon = RefObject(inst, "Lock");
    button->SelectedIcon = RefObject(inst, "Check");
    if (CustomButton* custom = button->Button.Get()) {
        // The cell's own colours tell its state: the button keeps them.
        custom->RefreshColors = false;
        custom->ButtonImage = nullptr;
    }
    return inst.root;
}

// Makes the page for one rarity. ButtonsRoot has to be found in the layout, because Panel::Init
// adds its cells there and creates none without it.
GameObject* BuildPanelTemplate(engine::Transform* templates, GameObject* skinButton) {
    ui::UIInstance inst = ui::UILayout::Instantiate(ShopScreenBuilder::kPanelLayout, templates);
    if (!inst) return nullptr;
    auto* panel = inst.root->AddComponent<Panel>();
    if (GameObject* buttons = RefObject(inst, "Buttons")) panel->ButtonsRoot = buttons->transform();
    panel->SkinButtonPrefab = skinButton;
    panel->TitleText = Ref<ui::Text>(inst, "Title");
    panel->TitleBG = Ref<ui::Image>(inst, "Ribbon");
    return inst.root;
}

GameObject* BuildTabTemplate(engine::Transform* templates) {
    ui::UIInstance inst = ui::UILayout::Instantiate(ShopScreenBuilder::kTabLayout, templates);
    if (!inst) return nullptr;
    auto* tab = inst.root->AddComponent<Tab>();
    tab->Button = inst.root->GetComponent<CustomButton>();
    // The tab tells its state by the active and inactive colours set below, so the button must not
    // recolour it.
    if (CustomButton* b = tab->Button.Get()) b->RefreshColors = false;
    tab->BG = inst.root->GetComponent<ui::Image>();
    tab->TabName = Ref<ui::Text>(inst, "Label");
    // Both states use the same pill sprite; a tab's state therefore shows in its colours alone.
    tab->ActiveSprite = ui::ArtKit::Get("pill").sprite;
    tab->InactiveSprite = ui::ArtKit::Get("pill").sprite;
    tab->ActiveColor = Palette::Primary;
    tab->InactiveColor = Palette::PanelTint;
    tab->PictoActiveColor = Palette::OnColor;
    tab->PictoInactiveColor = Palette::InkSoft;
    return inst.root;
}

GameObject* BuildDotTemplate(engine::Transform* templates) {
    GameObject* dot = ui::CreateUIObject("Dot", templates);
    auto* image = dot->AddComponent<ui::Image>();
    image->SetSprite(ui::ArtKit::Get("circle"));
    image->SetColor(Palette::Primary);
    // A dot merely marks a page, so it must not catch presses meant for what lies beneath it.
    image->raycastTarget = false;
    return dot;
}

// The free-coins button plays a video before its click reaches the shop.
AdButton* MakeAdButton(GameObject* go, ui::Text* label) {
    if (!go) return nullptr;
    auto* button = go->AddComponent<AdButton>();
    // The colours found on the layout's image, bevel and label are taken over as the active look,
    // so this has to run before anything recolours them. A part the layout does not have is left
    // out.
    if (auto* image = go->GetComponent<ui::Image>()) {
        button->ButtonImage = image;
        button->ActiveColor = image->color();
    }
    button->UnactiveColor = Palette::Locked;
    if (auto* bevel = go->GetComponent<ui::Shadow>()) {
        button->ActiveBevelColor = bevel->color();
        button->UnactiveBevelColor = engine::Color(0.56f, 0.61f, 0.70f, 1);
    }
    if (label) {
        button->LabelText = label;
        // The label has the same colour in both states; the image and the bevel show whether the
        // button is active.
        button->ButtonTextActiveColor = label->color();
        button->ButtonTextInactiveColor = label->color();
    }
    return button;
}

// Copies the layout's named elements into the manager. The strings must match the names in the
// layout, because a mismatch raises no error here and just leaves that reference null.
void BindShop(ShopManager& shop, const ui::UIInstance& inst) {
    shop.VisualRoot = RefObject(inst, "VisualRoot");
    shop.WhiteBG = RefObject(inst, "WhiteBG");
    shop.PanelsHolder = RefObject(inst, "Panels");
    shop.TabsHolder = RefObject(inst, "Tabs");
    shop.DotsHolder = RefObject(inst, "Dots");
    shop.Leftarrow = RefObject(inst, "Left");
    shop.RightArrow = RefObject(inst, "Right");
    shop.ButtonRoot = RefObject(inst, "ButtonRoot");
    shop.ShopText = RefObject(inst, "ShopText");
    shop.PanelsScroll = Ref<ui::ScrollRect>(inst, "Viewport");
    shop.UnlockRandomSkinButton = Ref<CustomButton>(inst, "Buy");
    shop.UnlockRandomSkinButtonPriceText = Ref<ui::Text>(inst, "BuyPrice");
    shop.UnlockRandomSkinButtonCurrencyPicto = Ref<ui::Image>(inst, "BuyCoin");
    shop.GetFreeCurencyButtonText = Ref<ui::Text>(inst, "FreeAmount");
    shop.GetFreeCurencyButtonCurrencyPicto = Ref<ui::Image>(inst, "FreeCoin");
    // Needs the amount label bound two lines earlier, because the ad button takes over that text
    // and its colour.
    shop.GetFreeCurencyButton = MakeAdButton(RefObject(inst, "FreeCoins"), shop.GetFreeCurencyButtonText.Get());
    if (GameObject* wiggle = RefObject(inst, "FreeCoinsWiggle")) shop.RVButtonWiggleRoot = wiggle->transform();
    shop.ActiveDotSprite = ui::ArtKit::Get("circle").sprite;
    shop.UnactiveDotSprite = ui::ArtKit::Get("circle").sprite;
    if (ui::ScrollRect* scroll = shop.PanelsScroll.Get()) {
        // The scroll view moves the panels holder, sideways only and snapping to whole pages, so
        // each rarity's panel acts as one page.
        scroll->content = ui::RectOf(shop.PanelsHolder.Get());
        scroll->pageSnap = true;
        scroll->horizontal = true;
        scroll->vertical = false;
        scroll->pageTweenDuration = 0.2f;
    }
}

// Connects the screen's buttons to the manager. It must follow BindShop: the buy and free-coins
// buttons are read from the manager's references, and if those were still empty their handlers
// would be left out without notice.
void BindShopButtons(ShopManager& shop, const ui::UIInstance& inst) {
    ShopManager* s = &shop;
    if (CustomButton* close = Ref<CustomButton>(inst, "Close"))
        shop.Subscribe(close->OnButtonClicked, [s] { s->OnCloseButtonClicked(); });
    if (CustomButton* left = Ref<CustomButton>(inst, "Left"))
        shop.Subscribe(left->OnButtonClicked, [s] { s->OnLeftButtonClicked(); });
    if (CustomButton* right = Ref<CustomButton>(inst, "Right"))
        shop.Subscribe(right->OnButtonClicked, [s] { s->OnRightButtonClicked(); });
    if (CustomButton* buy = shop.UnlockRandomSkinButton.Get())
        shop.Subscribe(buy->OnButtonClicked, [s, buy] {
            // Ignores a press while the button is not clickable or an unlock animation is running,
            // so a second purchase cannot start on top of the first.
            if (!buy->IsClickable() || s->IsUnlockAnimationRunning()) return;
            UIUtility::OnButtonClicked(buy->transform());
            s->OnUnlockRandomSkinClicked();
        });
    if (AdButton* free = shop.GetFreeCurencyButton.Get()) {
        // The amount is put into the label once, here: a FreeButtonValue of 500 reads "+500", and
        // without a game controller at this moment it reads "+1000".
        free->Init("+" + std::to_string(GameController::Instance() ? GameController::Instance()->FreeButtonValue : 1000),
                   kFreeCoinsPlacement);
        shop.Subscribe(free->OnAdTriggered, [s, free] {
            // The video starts: the shake ends at once.
            if (engine::Transform* wiggle = s->RVButtonWiggleRoot.Get()) engine::TweenManager::Main().CompleteAll(wiggle);
            UIUtility::OnButtonClicked(free->transform());
            s->OnGetFreeCurencyButtonClickedInstant();
        });
        shop.Subscribe(free->OnButtonClicked, [s, free] {
            const NivraSave* save = GameController::GameSave();
            // The balance is read before the manager handles the click, and coins fly only if it
            // has grown since. Going from 200 to 1200 starts them; an unchanged balance, or no
            // save at all, does not.
            const int before = save ? save->CurrencyAmount : 0;
            s->OnGetFreeCurencyButtonClicked();
            UIController* ui = UIController::Instance();
            if (!save || save->CurrencyAmount <= before || !ui) return;
            ui::RectTransform* from = ui::RectOf(free);
            ui::RectTransform* to = ui->CurrencyRoot.Get();
            if (!from || !to) return;
            // The third argument grows by 0.05 per coin, from 0 for the first to 0.70 for the
            // fifteenth, so no two coins get the same value. A coin that could not be made is not
            // listed.
            for (int j = 0; j < kFreeCoinsFlights; ++j)
                if (GameObject* coin = ui->FlyCoin(from, to, 0.05f * static_cast<float>(j), 0.25f))
                    ui->FlyingCoins.emplace_back(coin);
        });
    }
}

// Adds the component to the layout's outer object and fills its handles. It returns null without a
// layout, which Build allows for: the shop's unlock callback then answers false.
NewSkinPopUp* BuildNewSkinPopUp(engine::Transform* parent) {
    ui::UIInstance inst = ui::UILayout::Instantiate(ShopScreenBuilder::kNewSkinLayout, parent);
    if (!inst) return nullptr;
    auto* popup = inst.root->AddComponent<NewSkinPopUp>();
    popup->Root = RefObject(inst, "Root");
    popup->SkinBG = Ref<ui::Image>(inst, "SkinBG");
    popup->SkinPicture = Ref<ui::RawImage>(inst, "Picture");
    popup->TitleText = RefObject(inst, "Title");
    popup->SkinNameText = Ref<ui::Text>(inst, "SkinName");
    if (GameObject* sun = RefObject(inst, "Sun")) popup->JapaneseSunRoot = sun->transform();
    popup->Shadow = RefObject(inst, "Shadow");
    popup->YesButton = Ref<CustomButton>(inst, "Yes");
    popup->NoButton = Ref<CustomButton>(inst, "No");
    // Comes after the Yes and No handles are set, because BindButtons works once and skips a
    // handle that is empty at that time.
    popup->BindButtons();
    // Hides just the inner Root, which IsShown checks and Present switches back on; the outer
    // object with the component is not switched off.
    if (GameObject* root = popup->Root.Get()) root->SetActive(false);
    return popup;
}

// Builds the end-level gift offer. Its buttons get no handlers here; BindEndLevelSkinOffer adds
// them when the idle UI is a UIController.
UnlockSkinPopUp* BuildUnlockSkinPopUp(engine::Transform* parent) {
    ui::UIInstance inst = ui::UILayout::Instantiate(ShopScreenBuilder::kUnlockSkinLayout, parent);
    if (!inst) return nullptr;
    auto* popup = inst.root->AddComponent<UnlockSkinPopUp>();
    popup->BG = Ref<ui::Image>(inst, "BG");
    popup->Outline = Ref<ui::Image>(inst, "Outline");
    if (GameObject* root = RefObject(inst, "SkinRoot")) popup->SkinRoot = root->transform();
    popup->SkinPicture = Ref<ui::RawImage>(inst, "Picture");
    popup->SkinNameText = Ref<ui::Text>(inst, "SkinName");
    popup->Sun = RefObject(inst, "Sun");
    popup->NoThanksButton = RefObject(inst, "NoThanks");
    if (GameObject* unlock = RefObject(inst, "Unlock")) popup->UnlockButton = unlock->transform();
    if (GameObject* wiggle = RefObject(inst, "UnlockWiggle")) popup->RVButtonWiggleRoot = wiggle->transform();
    if (GameObject* box = RefObject(inst, "Rarity")) {
        auto* rarity = box->AddComponent<RarityBox>();
        rarity->BG = box->GetComponent<ui::Image>();
        rarity->Text = Ref<ui::Text>(inst, "RarityLabel");
        popup->RarityBox = rarity;
    }
    // Here the whole object is switched off, component included, unlike NewSkinPopUp, which hides
    // an inner Root.
    inst.root->SetActive(false);
    return popup;
}

// The end screen's gift offer: its video button unlocks, its refusal drops the gift.
void BindEndLevelSkinOffer(UIController& controller, UnlockSkinPopUp& popup) {
    controller.UnlockEndLevelSkinPopUp = &popup;
    UIController* c = &controller;
    if (engine::Transform* unlock = popup.UnlockButton.Get()) {
        controller.EndLevelSkinUnlockButton = unlock;
        // The pop-up stores the button's transform, so the CustomButton is looked up on its
        // object; without one, no handler is added.
        if (auto* button = unlock->gameObject()->GetComponent<CustomButton>())
            button->OnButtonClicked.Add([c] { c->OnUnlockEndLevelSkinButtonClicked(); }, controller.Life(), c);
    }
    if (GameObject* noThanks = popup.NoThanksButton.Get())
        if (auto* button = noThanks->GetComponent<CustomButton>())
            button->OnButtonClicked.Add([c] { c->RefuseToUnlockEndLevelSkin(); }, controller.Life(), c);
}

// Checks once per frame until the game is initialized, then opens the shop at the requested page.
// The parameters are taken by value, so the coroutine keeps its own copies across the waits, after
// the caller has returned.
engine::Routine OpenWhenReady(ShopManager* shop, int pageIndex, int panelIndex, bool fromStart) {
    while (!GameManagerBase::IsGameInitialized()) co_await engine::WaitNextFrame{};
    shop->Open(pageIndex, panelIndex, fromStart);
}

}  // namespace

// Meant to run once per shop. The photo sets, the pop-ups and the Open command are created before
// the layout is checked, so they exist even when it returns false, and a second call would create
// them again.
bool ShopScreenBuilder::Build(ShopManager& shop, IdleUI& idle) {
    DefaultRarities(shop);
    ShopColours(shop);
    SkinPhotoBooth::Build(kBoothPlace);
    // The studio has to exist before a cell asks for its picture, since ShopPictos::Picture
    // returns null without one.
    ShopPictos::Build(kPictoPlace);
    shop.gameObject()->AddComponent<ShopWheelPainter>();

    // The pop-ups go under the idle UI's pop-up root, or under the idle UI itself when it has
    // none. They are not children of the shop's VisualRoot, which is switched off below.
    engine::Transform* popUps = idle.PopUpRoot.Get() ? idle.PopUpRoot.Get() : idle.transform();
    NewSkinPopUp* newSkin = BuildNewSkinPopUp(popUps);
    UnlockSkinPopUp* unlockSkin = BuildUnlockSkinPopUp(popUps);
    // The idle UI may be of another type. The end-level offer and the back steps are then left
    // out, and the shop itself is still built.
    UIController* controller = dynamic_cast<UIController*>(&idle);
    if (controller && unlockSkin) BindEndLevelSkinOffer(*controller, *unlockSkin);

    Handle<NewSkinPopUp> popup(newSkin);
    // Holds the pop-up by handle. If it was never built or has been destroyed, the answer is false
    // at once, so the unlock that asked is not left waiting for a reply.
    shop.ShowNewSkinPopUp = [popup](const std::shared_ptr<SkinObject>& skin, std::function<void(bool)> answer) {
        if (NewSkinPopUp* p = popup.Get())
            p->Show(skin, std::move(answer));
        else if (answer)
            answer(false);
    };

    ShopManager* s = &shop;
    // Registers a console command with the page, the panel and the start flag as arguments. Once
    // the game is initialized it opens the shop directly; earlier calls are put off to
    // OpenWhenReady.
    engine::DebugConsole::Main().Register("Open", s, [s](int pageIndex, int panelIndex, bool fromStart) {
        if (GameManagerBase::IsGameInitialized()) {
            s->Open(pageIndex, panelIndex, fromStart);
            return;
        }
        // Asked during start-up (a launch flag): the catalogue and the save are not ready yet.
        s->StartCoroutine(OpenWhenReady(s, pageIndex, panelIndex, fromStart));
    });

    // The shop's object sits on the canvas: the screen is laid out in its rectangle.
    if (!ui::RectOf(shop.gameObject())) {
        shop.gameObject()->AddComponent<ui::RectTransform>()->Stretch();
        shop.gameObject()->SetLayer(idle.gameObject()->layer());
    }
    ui::UIInstance inst = ui::UILayout::Instantiate(kShopLayout, shop.transform());
    if (!inst) {
        engine::Log::Error("Shop> no shop layout: the shop cannot open");
        return false;
    }
    if (ui::RectTransform* rect = ui::RectOf(inst.root)) rect->Stretch();
    BindShop(shop, inst);
    // The templates sit inside the shop's own layout, under an inactive holder. The skin button
    // comes first because the panel template stores it as its prefab.
    GameObject* templates = BuildTemplates(inst.root->transform());
    GameObject* skinButton = BuildSkinButtonTemplate(templates->transform());
    shop.PanelPrefab = BuildPanelTemplate(templates->transform(), skinButton);
    shop.TabPrefab = BuildTabTemplate(templates->transform());
    shop.DotPrefab = BuildDotTemplate(templates->transform());
    BindShopButtons(shop, inst);
    // The screen starts closed. The back step below reads the active flag of VisualRoot, so the
    // shop counts as closed until something switches that object on.
    if (GameObject* root = shop.VisualRoot.Get()) root->SetActive(false);
    if (GameObject* white = shop.WhiteBG.Get()) white->SetActive(false);

    if (controller) {
        // Each back step is a pair: isOpen tells whether the step applies, close carries it out.
        // Closing the shop this way runs the same handler as its close button.
        controller->BackSteps.shop.isOpen = [s] {
            GameObject* root = s->VisualRoot.Get();
            return root && root->activeSelf();
        };
        controller->BackSteps.shop.close = [s] { s->OnCloseButtonClicked(); };
        controller->BackSteps.newSkin.isOpen = [popup] { return popup && popup->IsShown(); };
        // Going back counts as pressing No. Calling Close directly would discard the callback
        // without running it, whereas this path answers false first and then moves on to the next
        // queued skin.
        controller->BackSteps.newSkin.close = [popup] {
            if (NewSkinPopUp* p = popup.Get()) p->OnNoButtonClicked();
        };
    }
    return true;
}

}  // namespace Nivra
