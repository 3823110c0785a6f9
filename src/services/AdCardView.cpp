#include "services/AdCardView.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/LocalizationManager.h"
#include "services/SimulatedAdNetwork.h"

namespace Nivra {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
// Above the game's canvas and its pop-ups.
constexpr int kCardSortingOrder = 1000;

GameObject* Place(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 pos,
                  Vector2 anchor = {0.5f, 0.5f}) {
    GameObject* o = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(o);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return o;
}

Image* Picture(GameObject* o, const char* art, Color color, bool sliced = false) {
    auto* image = o->AddComponent<Image>();
    image->SetSprite(ArtKit::Get(art));
    if (sliced) image->type = ImageType::Sliced;
    image->SetColor(color);
    return image;
}

Text* Label(GameObject* o, const std::string& text, float size, Color color) {
    auto* label = o->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = size;
    label->SetColor(color);
    return label;
}
}  // namespace

void AdCardView::Awake() {
    gameObject()->SetLayer(5);
    gameObject()->AddComponent<Canvas>()->sortingOrder = kCardSortingOrder;
    gameObject()->AddComponent<CanvasScaler>();
    Build();
    Refresh();
}

void AdCardView::Build() {
    SimulatedAdNetwork& network = SimulatedAdNetwork::Instance();
    rewarded_ = network.OpenKind() == AdKind::Rewarded;
    const Color theme = rewarded_ ? Palette::Success : Palette::Primary;
    const Color themeDark = rewarded_ ? Palette::SuccessDark : Palette::PrimaryDark;

    // The backdrop takes every touch: the game underneath is paused.
    GameObject* back = CreateUIObject("Backdrop", transform());
    RectOf(back)->Stretch();
    back->AddComponent<Image>()->SetColor(Color(0.06f, 0.09f, 0.20f, 0.94f));

    GameObject* shadow = Place("Shadow", transform(), {900, 1260}, {0, -kShadowOffset - 8});
    Picture(shadow, "shadow", Palette::Shadow, true);
    GameObject* panel = Place("Panel", transform(), {880, 1240}, {0, 0});
    Picture(panel, "panel", Palette::Panel, true);

    // The ribbon naming the ad's kind.
    GameObject* ribbon = Place("Ribbon", panel->transform(), {520, 120}, {0, 615});
    Picture(ribbon, "pill", theme, true);
    ribbon->AddComponent<Shadow>()->effectDistance = {0, -8};
    Text* kind = Label(Place("Kind", ribbon->transform(), {500, 110}, {0, 0}),
                       LocalizationManager::Text(rewarded_ ? "AdCardRewarded" : "AdCardInterstitial"),
                       TypeScale::Heading, Palette::OnColor);
    kind->gameObject()->AddComponent<Shadow>()->SetColor(Palette::TextShadow);

    // The "video": a tinted screen with the play symbol and the game's look.
    GameObject* screen = Place("Screen", panel->transform(), {720, 480}, {0, 220});
    Picture(screen, "panel", theme, true)->sliceScale = 0.6f;
    GameObject* glow = Place("Glow", screen->transform(), {460, 460}, {0, 0});
    Picture(glow, "glow", Color(1, 1, 1, 0.45f));
    GameObject* disc = Place("Disc", screen->transform(), {230, 230}, {0, 0});
    Picture(disc, "circle", Palette::Panel);
    GameObject* icon = Place("Icon", disc->transform(), {130, 130}, {8, 0});
    Picture(icon, rewarded_ ? "gift" : "play", rewarded_ ? Color::white() : themeDark);
    if (rewarded_) RectOf(icon)->SetAnchoredPosition({0, 0});

    Text* title = Label(Place("Title", panel->transform(), {780, 120}, {0, -90}),
                        LocalizationManager::Text(rewarded_ ? "AdCardRewardedTitle" : "AdCardInterstitialTitle"),
                        TypeScale::Title, Palette::Ink);
    title->bestFit = true;
    title->maxSize = TypeScale::Title;
    title->minSize = TypeScale::Caption;

    // The countdown: a ring that empties and the seconds left.
    GameObject* count = Place("Countdown", panel->transform(), {230, 230}, {0, -320});
    countGroup_ = count;
    Picture(Place("Track", count->transform(), {230, 230}, {0, 0}), "ring", Palette::PanelTint);
    Image* ring = Picture(Place("Ring", count->transform(), {230, 230}, {0, 0}), "ring", theme);
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = static_cast<int>(RadialOrigin::Top);
    ring_ = ring;
    count_ = Label(Place("Seconds", count->transform(), {200, 200}, {0, 0}), "", TypeScale::Numeral,
                   Palette::Ink);

    caption_ = Label(Place("Caption", panel->transform(), {780, 90}, {0, -520}), "", TypeScale::Body,
                     Palette::InkSoft);

    // Close: a round coral button on the panel's corner.
    GameObject* close = Place("Close", panel->transform(), {150, 150}, {400, 580});
    Picture(close, "circle", Palette::Danger);
    close->AddComponent<Shadow>()->effectDistance = {0, -8};
    Picture(Place("Cross", close->transform(), {70, 70}, {0, 0}), "cross", Palette::OnColor);
    close->AddComponent<Button>()->onClick.Add([] { SimulatedAdNetwork::Instance().Close(); }, Life());
    close_ = close;
}

void AdCardView::Refresh() {
    SimulatedAdNetwork& network = SimulatedAdNetwork::Instance();
    const float left = network.CountdownLeft();
    const bool canClose = network.CanClose();
    const float total = std::max(0.001f, network.SecondsShown() + left);
    if (Image* ring = ring_.Get()) ring->SetFillAmount(left / total);
    if (Text* count = count_.Get()) count->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    if (GameObject* group = countGroup_.Get()) group->SetActive(!canClose);
    if (GameObject* close = close_.Get()) close->SetActive(canClose);
    if (Text* caption = caption_.Get()) {
        if (canClose)
            caption->SetText(LocalizationManager::Text(network.RewardGranted() ? "AdCardRewardEarned" : "AdCardCanClose"));
        else
            caption->SetText(LocalizationManager::Text(rewarded_ ? "AdCardWatchToEarn" : "AdCardPleaseWait"));
    }
}

void AdCardView::Update() {
    if (dismissed_) return;
    SimulatedAdNetwork::Instance().Tick(engine::Time::unscaledDeltaTime());
    if (!dismissed_) Refresh();
}

void AdCardView::Dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    engine::Object::Destroy(gameObject());
}

void AdCardView::OnDestroy() {
    // Gone with its ad still open: end it, so the game gets its answer.
    if (!dismissed_) {
        dismissed_ = true;
        SimulatedAdNetwork::Instance().Close();
    }
}

}  // namespace Nivra
