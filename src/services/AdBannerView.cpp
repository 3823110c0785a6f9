#include "services/AdBannerView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ArtKit.h"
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
using engine::GameObject;

namespace {
// Above the game's canvas, below a full-screen ad.
constexpr int kBannerSortingOrder = 900;
}  // namespace

void AdBannerView::Awake() {
    gameObject()->SetLayer(5);
    gameObject()->AddComponent<Canvas>()->sortingOrder = kBannerSortingOrder;
    gameObject()->AddComponent<CanvasScaler>();

    GameObject* strip = CreateUIObject("Strip", transform());
    RectTransform* rt = RectOf(strip);
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, kHeight});
    rt->SetAnchoredPosition({0, 0});
    strip->AddComponent<Image>()->SetColor(Palette::Panel);
    strip_ = strip;

    GameObject* line = CreateUIObject("Line", strip->transform());
    RectTransform* lr = RectOf(line);
    lr->SetAnchors({0, 1}, {1, 1});
    lr->SetPivot({0.5f, 1});
    lr->SetSizeDelta({0, 6});
    line->AddComponent<Image>()->SetColor(Palette::Locked);

    GameObject* badge = CreateUIObject("Badge", strip->transform());
    RectTransform* br = RectOf(badge);
    br->SetAnchors({0, 0.5f}, {0, 0.5f});
    br->SetSizeDelta({130, 76});
    br->SetAnchoredPosition({110, 0});
    auto* pill = badge->AddComponent<Image>();
    pill->SetSprite(ArtKit::Get("pill"));
    pill->type = ImageType::Sliced;
    pill->SetColor(Palette::Accent);
    auto* ad = CreateUIObject("Ad", badge->transform())->AddComponent<Text>();
    RectOf(ad)->Stretch();
    ad->SetText("AD");
    ad->fontSize = TypeScale::Caption;
    ad->SetColor(Palette::Ink);

    auto* text = CreateUIObject("Text", strip->transform())->AddComponent<Text>();
    RectTransform* tr = RectOf(text);
    tr->SetAnchors({0, 0}, {1, 1});
    tr->SetOffsetMin({210, 0});
    tr->SetOffsetMax({-40, 0});
    text->SetText(LocalizationManager::Text("AdBannerText"));
    text->fontSize = TypeScale::Body;
    // One line, smaller when the language's slogan is longer: a banner is a strip.
    text->wrap = false;
    text->bestFit = true;
    text->maxSize = TypeScale::Body;
    text->minSize = TypeScale::Caption;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->SetColor(Palette::Ink);
    Update();
}

void AdBannerView::Update() {
    if (GameObject* strip = strip_.Get()) {
        const bool shown = SimulatedAdNetwork::Instance().BannerShown();
        if (strip->activeSelf() != shown) strip->SetActive(shown);
    }
}

}  // namespace Nivra
