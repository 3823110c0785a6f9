#include "engine/ui/UILayoutParts.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {

using json = nlohmann::json;

namespace {

void Color_(const json& v, const char* key, Color& out) {
    auto it = v.find(key);
    if (it == v.end()) return;
    if (!UILayout::ReadColor(*it, out)) Log::Warning(std::string("UILayout: bad colour for \"") + key + "\"");
}

void Vec(const json& v, const char* key, Vector2& out) {
    auto it = v.find(key);
    if (it == v.end()) return;
    if (!UILayout::ReadVector(*it, out)) Log::Warning(std::string("UILayout: bad pair for \"") + key + "\"");
}

TextAnchor Anchor(const std::string& s) {
    static const std::pair<const char*, TextAnchor> names[] = {
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    };
    for (const auto& [n, a] : names)
        if (s == n) return a;
    Log::Warning("UILayout: unknown alignment \"" + s + "\"");
    return TextAnchor::MiddleCenter;
}

// "image": {"sprite", "color", "type": simple|sliced|filled, "sliceScale",
// "fill": {"method": horizontal|vertical|radial, "origin", "amount", "clockwise"},
// "preserveAspect", "raycast"}; a bare string is a sprite name.
void BuildImage(GameObject& go, const json& given, UIInstance&) {
    auto* image = go.AddComponent<Image>();
    const json v = given.is_string() ? json{{"sprite", given}} : given;
    if (auto it = v.find("sprite"); it != v.end() && it->is_string()) {
        image->SetSprite(ArtKit::Get(it->get<std::string>()));
    }
    Color c = Color::white();
    Color_(v, "color", c);
    image->SetColor(c);
    const std::string type = v.value("type", std::string(image->border.x > 0 ? "sliced" : "simple"));
    image->type = type == "sliced" ? ImageType::Sliced : type == "filled" ? ImageType::Filled : ImageType::Simple;
    image->sliceScale = v.value("sliceScale", 1.0f);
    image->preserveAspect = v.value("preserveAspect", false);
    image->raycastTarget = v.value("raycast", true);
    if (auto f = v.find("fill"); f != v.end() && f->is_object()) {
        image->type = ImageType::Filled;
        const std::string m = f->value("method", std::string("radial"));
        image->fillMethod = m == "horizontal" ? FillMethod::Horizontal
                            : m == "vertical" ? FillMethod::Vertical
                                              : FillMethod::Radial360;
        image->fillOrigin = f->value("origin", 0);
        image->SetFillAmount(f->value("amount", 1.0f));
        image->fillClockwise = f->value("clockwise", true);
    }
}

// "text": {"text", "size", "color", "align", "style": bold|normal, "wrap",
// "bestFit": [min, max], "rich", "lineSpacing", "raycast"}; a bare string is the text.
void BuildText(GameObject& go, const json& v, UIInstance&) {
    auto* text = go.AddComponent<Text>();
    text->SetColor(Palette::Ink);
    if (v.is_string()) {
        text->SetText(v.get<std::string>());
        return;
    }
    text->SetText(v.value("text", std::string()));
    if (auto it = v.find("size"); it != v.end() && !UILayout::ReadSize(*it, text->fontSize))
        Log::Warning("UILayout: bad text size");
    Color c = Palette::Ink;
    Color_(v, "color", c);
    text->SetColor(c);
    if (auto it = v.find("align"); it != v.end() && it->is_string()) text->alignment = Anchor(it->get<std::string>());
    text->fontStyle = v.value("style", std::string("bold")) == "normal" ? FontStyle::Normal : FontStyle::Bold;
    text->wrap = v.value("wrap", true);
    text->richText = v.value("rich", true);
    text->lineSpacing = v.value("lineSpacing", 1.0f);
    text->raycastTarget = v.value("raycast", false);
    if (auto it = v.find("bestFit"); it != v.end()) {
        Vector2 range;
        if (UILayout::ReadVector(*it, range)) {
            text->bestFit = true;
            text->minSize = range.x;
            text->maxSize = range.y;
        }
    }
}

// "shadow" / "outline": {"color", "distance": [x, y]}; true gives the kit's soft shadow.
template <class T>
void BuildEffect(GameObject& go, const json& v, UIInstance&) {
    auto* e = go.AddComponent<T>();
    if (std::is_same_v<T, Shadow>) {
        e->effectColor = Palette::TextShadow;
        e->effectDistance = {0, -6};
    }
    if (!v.is_object()) return;
    Color_(v, "color", e->effectColor);
    Vec(v, "distance", e->effectDistance);
}

// "button": {"pressedScale", "interactable", "pressed" colour, "disabled" colour}.
void BuildButton(GameObject& go, const json& v, UIInstance&) {
    auto* b = go.AddComponent<Button>();
    if (!v.is_object()) return;
    b->pressedScale = v.value("pressedScale", b->pressedScale);
    Color_(v, "pressed", b->pressedColor);
    Color_(v, "disabled", b->disabledColor);
    b->SetInteractable(v.value("interactable", true));
}

// "group": {"alpha", "interactable", "blocksRaycasts"}.
void BuildGroup(GameObject& go, const json& v, UIInstance&) {
    auto* g = go.AddComponent<CanvasGroup>();
    if (!v.is_object()) return;
    g->SetAlpha(v.value("alpha", 1.0f));
    g->interactable = v.value("interactable", true);
    g->blocksRaycasts = v.value("blocksRaycasts", true);
}

// "mask": true, or {"showGraphic": false}.
void BuildMask(GameObject& go, const json& v, UIInstance&) {
    if (v.is_boolean() && !v.get<bool>()) return;
    auto* m = go.AddComponent<Mask>();
    if (v.is_object()) m->showMaskGraphic = v.value("showGraphic", true);
}

}  // namespace

void RegisterBuiltInLayoutParts() {
    UILayout::RegisterPart("image", BuildImage);
    UILayout::RegisterPart("text", BuildText);
    UILayout::RegisterPart("shadow", BuildEffect<Shadow>);
    UILayout::RegisterPart("outline", BuildEffect<Outline>);
    UILayout::RegisterPart("button", BuildButton);
    UILayout::RegisterPart("group", BuildGroup);
    UILayout::RegisterPart("mask", BuildMask);
}

}  // namespace engine::ui
