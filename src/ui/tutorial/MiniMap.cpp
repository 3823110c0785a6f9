/*
 * Drives the level progress bar, the waiting spinner and the ice bar. MiniMap keeps no progress
 * value of its own: the fill amount of its first image is the progress, which Refresh compares
 * against and Reset puts back to 0. The marker is placed from the half length that Start measures,
 * so Start has to run before its positions are right.
 */
#include "ui/tutorial/MiniMap.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"

namespace Nivra {

void MiniMap::Start() {
    // Measured before Reset, which uses it to put the marker at the left end. Without a rect the
    // field keeps its value.
    if (engine::ui::RectTransform* rect = engine::ui::RectOf(this)) barHalfLength = rect->rect().width / 2;
    Reset();
}

void MiniMap::Reset() {
    SetFill(0);
    if (engine::ui::RectTransform* man = RunningMan.Get())
        man->SetAnchoredPosition({-barHalfLength, runningManOffsetY});
}

void MiniMap::SetFill(float amount) {
    // Writes to every fill, while Fill reads back only the first.
    for (auto& fill : BarFills)
        if (engine::ui::Image* image = fill.Get()) image->SetFillAmount(amount);
}

float MiniMap::Fill() const {
    const engine::ui::Image* first = BarFills.empty() ? nullptr : BarFills.front().Get();
    return first ? first->fillAmount() : 0;
}

void MiniMap::Refresh(float ratio) {
    // Drops equal or lower ratios, so the bar cannot go back until Reset.
    if (ratio <= Fill()) return;
    SetFill(ratio);
    // Keeps the marker on the bar. With a half length of 310, a ratio of 0.25 gives -310 + 620 *
    // 0.25 = -155.
    const float t = std::clamp(ratio, 0.0f, 1.0f);
    if (engine::ui::RectTransform* man = RunningMan.Get())
        man->SetAnchoredPosition({-barHalfLength + (2 * barHalfLength) * t, runningManOffsetY});
}

MiniMap* MiniMap::Create(engine::Transform* parent) {
    using namespace engine::ui;
    engine::GameObject* bar = CreateUIObject("MiniMap", parent);
    RectTransform* rect = RectOf(bar);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetSizeDelta({620, 34});
    rect->SetAnchoredPosition({0, -150});
    auto* map = bar->AddComponent<MiniMap>();
    auto* back = bar->AddComponent<Image>();
    back->SetSprite(ArtKit::Get("pill"));
    back->type = ImageType::Sliced;
    back->sliceScale = 0.25f;
    back->SetColor(Palette::Panel);
    // None of the bar's images take touches, so taps over it reach what lies below.
    back->raycastTarget = false;
    auto* shadow = bar->AddComponent<Shadow>();
    shadow->SetColor(Palette::Shadow);
    shadow->effectDistance = {0, -6};

    engine::GameObject* fillObject = CreateUIObject("Fill", bar->transform());
    RectOf(fillObject)->Stretch();
    RectOf(fillObject)->SetSizeDelta({-20, -14});
    auto* fill = fillObject->AddComponent<Image>();
    fill->SetColor(Palette::Primary);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->raycastTarget = false;
    map->BarFills.emplace_back(fill);

    engine::GameObject* man = CreateUIObject("RunningMan", bar->transform());
    RectOf(man)->SetSizeDelta({64, 64});
    auto* dot = man->AddComponent<Image>();
    dot->SetSprite(ArtKit::Get("circle"));
    dot->SetColor(Palette::Accent);
    dot->raycastTarget = false;
    auto* dotShadow = man->AddComponent<Shadow>();
    dotShadow->SetColor(Palette::AccentDark);
    dotShadow->effectDistance = {0, -5};
    map->RunningMan = RectOf(man);
    return map;
}

void Spinner::Update() {
    engine::Transform* t = transform();
    // Turns on from the current rotation, by 0.75 degrees in a frame of 1/60 s.
    t->SetLocalRotation(t->localRotation() *
                        engine::Quaternion::Euler(0, 0, -kDegreesPerSecond * engine::Time::deltaTime()));
}

void PlateformBar::Refresh(float plateformCapacity) {
    // Unlike the minimap, this bar follows the value down as well as up.
    if (engine::ui::Image* bar = FillBar.Get()) bar->SetFillAmount(plateformCapacity);
}

}  // namespace Nivra
