/*
 * Supplies the builders behind the part keys of a layout node, such as "image" or "scroll". Each
 * builder adds its component to the node's object and copies JSON values onto it, using a default
 * where a key is absent. Small readers for colours, pairs, alignments and padding are shared
 * between them. A value of the wrong type may throw out of a builder, and BuildNode catches and
 * logs that. The scroll view alone leaves a step for later, as it refers to a node that does not
 * exist yet.
 */
#include "engine/ui/UILayoutParts.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticles.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {

using json = nlohmann::json;

namespace {

// Leaves out alone when the key is absent or its value is bad, so the caller must put the default
// there first. Only the bad value is logged.
void Color_(const json& v, const char* key, Color& out) {
    auto it = v.find(key);
    if (it == v.end()) return;
    if (!UILayout::ReadColor(*it, out)) Log::Warning(std::string("UILayout: bad colour for \"") + key + "\"");
}

// The same contract for a pair of numbers: out must already hold the default.
void Vec(const json& v, const char* key, Vector2& out) {
    auto it = v.find(key);
    if (it == v.end()) return;
    if (!UILayout::ReadVector(*it, out)) Log::Warning(std::string("UILayout: bad pair for \"") + key + "\"");
}

// Names are matched exactly, including case; an unknown one is logged and centres the content.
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
    // The bare string is wrapped into an object with a "sprite" key, so one code path serves both
    // forms.
    const json v = given.is_string() ? json{{"sprite", given}} : given;
    if (auto it = v.find("sprite"); it != v.end() && it->is_string()) {
        image->SetSprite(ArtKit::Get(it->get<std::string>()));
    }
    Color c = Color::white();
    Color_(v, "color", c);
    image->SetColor(c);
    // Read after the sprite is set, because the default depends on the image's border: a border.x
    // above 0 gives sliced, otherwise simple. An unknown type name ends up as simple too.
    const std::string type = v.value("type", std::string(image->border.x > 0 ? "sliced" : "simple"));
    image->type = type == "sliced" ? ImageType::Sliced : type == "filled" ? ImageType::Filled : ImageType::Simple;
    image->sliceScale = v.value("sliceScale", 1.0f);
    image->preserveAspect = v.value("preserveAspect", false);
    image->raycastTarget = v.value("raycast", true);
    if (auto f = v.find("fill"); f != v.end() && f->is_object()) {
        // A "fill" object makes the image filled whatever "type" says. With "type" alone set to
        // filled, the fill settings keep the component's own values.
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
    // The short form stops here, so style, wrap and the rest keep the component's own values
    // instead of the defaults below, such as bold.
    if (v.is_string()) {
        text->SetText(v.get<std::string>());
        return;
    }
    text->SetText(v.value("text", std::string()));
    // ReadSize writes straight into fontSize and does not touch it on failure, so a bad size is
    // logged and the component's size stays.
    if (auto it = v.find("size"); it != v.end() && !UILayout::ReadSize(*it, text->fontSize))
        Log::Warning("UILayout: bad text size");
    Color c = Palette::Ink;
    Color_(v, "color", c);
    text->SetColor(c);
    if (auto it = v.find("align"); it != v.end() && it->is_string()) text->alignment = Anchor(it->get<std::string>());
    // Everything except exactly "normal" is bold, including a missing or misspelt style.
    text->fontStyle = v.value("style", std::string("bold")) == "normal" ? FontStyle::Normal : FontStyle::Bold;
    text->wrap = v.value("wrap", true);
    text->richText = v.value("rich", true);
    text->lineSpacing = v.value("lineSpacing", 1.0f);
    text->raycastTarget = v.value("raycast", false);
    if (auto it = v.find("bestFit"); it != v.end()) {
        Vector2 range;
        // Best fit is switched on only by a valid [min, max] pair; with [20, 40] the size may go
        // from 20 to 40. Anything else leaves it untouched.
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
    // Only Shadow gets these values; Outline keeps its component's own. This is an ordinary if, so
    // both branches compile for either type and both need the two fields. The keys below can still
    // override them.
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
    // The current value serves as the default, so a missing key keeps what the component was
    // created with.
    b->pressedScale = v.value("pressedScale", b->pressedScale);
    Color_(v, "pressed", b->pressedColor);
    Color_(v, "disabled", b->disabledColor);
    b->SetInteractable(v.value("interactable", true));
}

// "group": {"alpha", "interactable", "blocksRaycasts"}.
void BuildGroup(GameObject& go, const json& v, UIInstance&) {
    auto* g = go.AddComponent<CanvasGroup>();
    // With a plain true the group keeps the component's own values; with an object, absent keys
    // mean fully opaque, interactable and blocking raycasts.
    if (!v.is_object()) return;
    g->SetAlpha(v.value("alpha", 1.0f));
    g->interactable = v.value("interactable", true);
    g->blocksRaycasts = v.value("blocksRaycasts", true);
}

// "mask": true, or {"showGraphic": false}.
void BuildMask(GameObject& go, const json& v, UIInstance&) {
    // An explicit false adds no component at all.
    if (v.is_boolean() && !v.get<bool>()) return;
    auto* m = go.AddComponent<Mask>();
    if (v.is_object()) m->showMaskGraphic = v.value("showGraphic", true);
}

// One number applies to all four sides; four numbers go left, right, top, bottom, so [10, 20, 5,
// 0] puts 20 on the right. Other shapes give the default Padding, and a list entry that is not a
// number throws.
Padding ReadPadding(const json& v) {
    Padding p;
    if (v.is_number()) {
        p.left = p.right = p.top = p.bottom = v.get<float>();
    } else if (v.is_array() && v.size() == 4) {
        p.left = v[0].get<float>();
        p.right = v[1].get<float>();
        p.top = v[2].get<float>();
        p.bottom = v[3].get<float>();
    }
    return p;
}

// "scroll": {"content": ref, "horizontal", "vertical", "pages": true, "movement": elastic|clamped|unrestricted,
// "inertia"}. The content is a reference to a node below.
void BuildScroll(GameObject& go, const json& v, UIInstance& inst) {
    auto* s = go.AddComponent<ScrollRect>();
    // Without an object there is no content name either, so no later step is queued.
    if (!v.is_object()) return;
    s->horizontal = v.value("horizontal", true);
    s->vertical = v.value("vertical", true);
    s->pageSnap = v.value("pages", false);
    s->inertia = v.value("inertia", true);
    const std::string m = v.value("movement", std::string("elastic"));
    s->movementType = m == "clamped"        ? ScrollRect::MovementType::Clamped
                      : m == "unrestricted" ? ScrollRect::MovementType::Unrestricted
                                            : ScrollRect::MovementType::Elastic;
    const std::string content = v.value("content", std::string());
    // The step runs when the whole layout has been built, so it holds a handle and checks that the
    // scroll view still exists.
    Handle<ScrollRect> handle(s);
    inst.afterBuild.push_back([handle, content](UIInstance& i) {
        ScrollRect* scroll = handle.Get();
        // Looks the name up in the instance of the layout this node was written in, so the file
        // gives the content's own ref, without the prefix of a layout that uses it.
        auto it = i.refs.find(content);
        if (!scroll || it == i.refs.end()) {
            Log::Warning("UILayout: scroll view without its content \"" + content + "\"");
            return;
        }
        scroll->content = RectOf(it->second);
    });
}

// "layout": {"kind": row|column|grid, "padding": n or [l, r, t, b], "spacing": n (grid: [x, y]),
// "align": TextAnchor name, grid: "cell": [w, h], "corner", "axis": horizontal|vertical, "columns" or "rows"}.
void BuildLayout(GameObject& go, const json& v, UIInstance&) {
    if (!v.is_object()) return;
    const std::string kind = v.value("kind", std::string("column"));
    // Points at whichever group is created below, so padding and alignment are read once for every
    // kind.
    LayoutGroup* group = nullptr;
    if (kind == "grid") {
        auto* g = go.AddComponent<GridLayoutGroup>();
        // In a grid "spacing" is a pair, one value per axis; rows and columns read the same key as
        // a single number.
        Vec(v, "cell", g->cellSize);
        Vec(v, "spacing", g->spacing);
        const std::string corner = v.value("corner", std::string("UpperLeft"));
        g->startCorner = corner == "UpperRight"  ? GridLayoutGroup::Corner::UpperRight
                         : corner == "LowerLeft"  ? GridLayoutGroup::Corner::LowerLeft
                         : corner == "LowerRight" ? GridLayoutGroup::Corner::LowerRight
                                                  : GridLayoutGroup::Corner::UpperLeft;
        g->startAxis = v.value("axis", std::string("horizontal")) == "vertical" ? GridLayoutGroup::StartAxis::Vertical
                                                                                 : GridLayoutGroup::StartAxis::Horizontal;
        // "columns" wins when both are given; with neither, the grid keeps its component's own
        // constraint.
        if (v.contains("columns")) {
            g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            g->constraintCount = v.value("columns", 2);
        } else if (v.contains("rows")) {
            g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
            g->constraintCount = v.value("rows", 2);
        }
        group = g;
    } else {
        // The cast gives both branches of the conditional a common pointer type. Any kind other
        // than grid and row, even an unknown one, becomes a column.
        HorizontalOrVerticalLayoutGroup* g = kind == "row" ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                                                 go.AddComponent<HorizontalLayoutGroup>())
                                                           : go.AddComponent<VerticalLayoutGroup>();
        g->spacing = v.value("spacing", 0.0f);
        group = g;
    }
    if (auto it = v.find("padding"); it != v.end()) group->padding = ReadPadding(*it);
    if (auto it = v.find("align"); it != v.end() && it->is_string()) group->childAlignment = Anchor(it->get<std::string>());
}

// "fitter": {"horizontal": true, "vertical": true} (fit to the preferred size on those axes).
void BuildFitter(GameObject& go, const json& v, UIInstance&) {
    auto* f = go.AddComponent<ContentSizeFitter>();
    if (!v.is_object()) return;
    using M = ContentSizeFitter::FitMode;
    // Both axes are always written, so {"vertical": true} fits the height and leaves the width
    // unconstrained.
    f->horizontalFit = v.value("horizontal", false) ? M::PreferredSize : M::Unconstrained;
    f->verticalFit = v.value("vertical", false) ? M::PreferredSize : M::Unconstrained;
}

// "rawImage": {"color", "raycast"}; the texture is the code's.
void BuildRawImage(GameObject& go, const json& v, UIInstance&) {
    auto* r = go.AddComponent<RawImage>();
    if (!v.is_object()) return;
    Color c = Color::white();
    Color_(v, "color", c);
    r->SetColor(c);
    // Off by default, whereas an "image" takes raycasts unless told otherwise.
    r->raycastTarget = v.value("raycast", false);
}

// "particles": {"sprite", "colors": [...], "seed", "rate", "size": [min, max], "speed": [min, max],
// "lifetime": [min, max], "spread", "direction", "gravity": [x, y]}.
void BuildParticles(GameObject& go, const json& v, UIInstance&) {
    auto* p = go.AddComponent<UIParticles>();
    if (!v.is_object()) return;
    if (auto it = v.find("sprite"); it != v.end() && it->is_string()) p->SetSprite(ArtKit::Get(it->get<std::string>()));
    if (auto it = v.find("colors"); it != v.end() && it->is_array())
        for (const json& c : *it) {
            Color col;
            // Colours are added to the list in file order, and an entry that cannot be read is
            // skipped.
            if (UILayout::ReadColor(c, col)) p->colors.push_back(col);
        }
    // Without a "seed" the value is 1 on each build, not a random one.
    p->SetSeed(v.value("seed", 1u));
    p->emissionRate = v.value("rate", 0.0f);
    p->spread = v.value("spread", p->spread);
    p->direction = v.value("direction", p->direction);
    Vector2 range;
    Vec(v, "gravity", p->gravity);
    // The pair is loaded with the component's current limits before each read, so a missing or bad
    // key writes the same two values back. Without this the limits of the previous key would leak
    // into the next: a missing "speed" would take over the size range.
    range = {p->sizeMin, p->sizeMax};
    Vec(v, "size", range);
    p->sizeMin = range.x;
    p->sizeMax = range.y;
    range = {p->speedMin, p->speedMax};
    Vec(v, "speed", range);
    p->speedMin = range.x;
    p->speedMax = range.y;
    range = {p->lifetimeMin, p->lifetimeMax};
    Vec(v, "lifetime", range);
    p->lifetimeMin = range.x;
    p->lifetimeMax = range.y;
}

// "video": {"clip", "loop", "play": true}: a player whose output the RawImage on the node shows.
void BuildVideo(GameObject& go, const json& v, UIInstance&) {
    auto* player = go.AddComponent<VideoPlayer>();
    // Reuses the RawImage that a "rawImage" key on the same node has already added, and so keeps
    // its colour and raycast setting. This works because that key sorts before "video".
    auto* image = go.GetComponent<RawImage>();
    if (!image) image = go.AddComponent<RawImage>();
    image->texture = player->targetTexture();
    if (!v.is_object()) return;
    player->SetClip(v.value("clip", std::string()));
    player->isLooping = v.value("loop", true);
    // Comes last, so playback starts with the clip and the loop setting in place. Without "play"
    // the clip is only set.
    if (v.value("play", false)) player->Play();
}

}  // namespace

// Runs from EnsureParts at the first use of the registry. Each RegisterPart call enters
// EnsureParts again and returns from it at once, as its flag is already set. The order of the
// lines has no effect, because builders are looked up by key and run in the order of the node's
// keys.
void RegisterBuiltInLayoutParts() {
    UILayout::RegisterPart("scroll", BuildScroll);
    UILayout::RegisterPart("layout", BuildLayout);
    UILayout::RegisterPart("fitter", BuildFitter);
    UILayout::RegisterPart("rawImage", BuildRawImage);
    UILayout::RegisterPart("particles", BuildParticles);
    UILayout::RegisterPart("video", BuildVideo);
    UILayout::RegisterPart("image", BuildImage);
    UILayout::RegisterPart("text", BuildText);
    UILayout::RegisterPart("shadow", BuildEffect<Shadow>);
    UILayout::RegisterPart("outline", BuildEffect<Outline>);
    UILayout::RegisterPart("button", BuildButton);
    UILayout::RegisterPart("group", BuildGroup);
    UILayout::RegisterPart("mask", BuildMask);
}

}  // namespace engine::ui
