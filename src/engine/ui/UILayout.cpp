/*
 * Reads JSON layout files and builds trees of interface objects from them. Load parses a file once
 * and keeps it in a cache; Instantiate walks the parsed tree with BuildNode, which creates an
 * object, places it, hands the remaining keys to the registered part builders and goes on to the
 * children. Named references gather in the UIInstance during the walk, and work that needs all of
 * them waits in afterBuild until the tree is complete. The part registry and the cache are shared
 * by the whole program.
 */
#include "engine/ui/UILayout.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayoutParts.h"

namespace engine::ui {

using json = nlohmann::json;

// Defined here so that the header needs only the forward declarations of the JSON library.
struct UILayout::Doc {
    json root;
};

namespace {

// A static inside a function exists from the first call on, so parts can be registered even while
// other globals are being initialised.
std::map<std::string, UILayout::PartBuilder, std::less<>>& parts() {
    static std::map<std::string, UILayout::PartBuilder, std::less<>> m;
    return m;
}

std::map<std::string, std::shared_ptr<const UILayout>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const UILayout>, std::less<>> m;
    return m;
}

// The flag is set before the call because RegisterPart itself comes back here; setting it
// afterwards would recurse without end.
void EnsureParts() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterBuiltInLayoutParts();
}

// Keys of a node that are not parts.
bool IsRectKey(std::string_view k) {
    // A new key that BuildNode or ApplyRect reads must be added here too, or it is also looked up
    // as a part and logged as unknown.
    static const char* const keys[] = {"name", "ref", "active", "anchor", "anchorMin", "anchorMax", "stretch",
                                       "pivot", "size", "pos", "offsetMin", "offsetMax", "scale", "rotation",
                                       "children", "comment", "use"};
    for (const char* key : keys)
        if (k == key) return true;
    return false;
}

void Warn(const std::string& source, const std::string& what) { Log::Warning("UILayout " + source + ": " + what); }

// Applies the keys in the order of this code, not of the file, so the more specific ones have the
// last word: anchorMin overrides the lower corner given by anchor, and the offsets come after size
// and pos. A missing key leaves the rect as it was.
void ApplyRect(RectTransform& rt, const json& node, const std::string& source) {
    Vector2 v;
    auto vec = [&](const char* key, auto&& apply) {
        auto it = node.find(key);
        if (it == node.end()) return;
        if (UILayout::ReadVector(*it, v)) apply(v);
        else Warn(source, std::string("bad ") + key);
    };
    if (node.value("stretch", false)) rt.Stretch();
    vec("anchor", [&](Vector2 a) { rt.SetAnchors(a, a); });
    vec("anchorMin", [&](Vector2 a) { rt.SetAnchorMin(a); });
    vec("anchorMax", [&](Vector2 a) { rt.SetAnchorMax(a); });
    vec("pivot", [&](Vector2 a) { rt.SetPivot(a); });
    vec("size", [&](Vector2 a) { rt.SetSizeDelta(a); });
    vec("pos", [&](Vector2 a) { rt.SetAnchoredPosition(a); });
    vec("offsetMin", [&](Vector2 a) { rt.SetOffsetMin(a); });
    vec("offsetMax", [&](Vector2 a) { rt.SetOffsetMax(a); });
    if (auto it = node.find("scale"); it != node.end()) {
        // A single number scales x and y alike: 0.5 gives {0.5, 0.5, 1}.
        if (it->is_number()) {
            float s = it->get<float>();
            rt.transform()->SetLocalScale({s, s, 1});
        } else if (UILayout::ReadVector(*it, v)) {
            rt.transform()->SetLocalScale({v.x, v.y, 1});
        }
    }
    if (auto it = node.find("rotation"); it != node.end() && it->is_number())
        rt.transform()->SetLocalEulerAngles({0, 0, it->get<float>()});
}

// Returns the node's object, or nullptr for a node that cannot be built; the loop over the
// children ignores the result, so one bad child does not stop its siblings.
GameObject* BuildNode(const json& node, Transform* parent, UIInstance& inst, const std::string& source, int depth) {
    if (!node.is_object()) {
        Warn(source, "a node is not an object");
        return nullptr;
    }
    if (depth > 64) {
        Warn(source, "nodes nested too deep");
        return nullptr;
    }
    std::string name = node.value("name", std::string("Node"));
    GameObject* go = nullptr;
    if (auto use = node.find("use"); use != node.end()) {
        // Another layout as this node: its objects, then this node's placement and parts on top.
        std::shared_ptr<const UILayout> other =
            use->is_string() ? UILayout::Load(use->get<std::string>()) : nullptr;
        if (other) {
            // The inner layout runs its own afterBuild steps before returning, so its parts find
            // their references under the plain inner names. The prefix is added only afterwards:
            // "Label" inside a node with the ref "Ok" becomes "Ok.Label".
            UIInstance inner = other->Instantiate(parent);
            go = inner.root;
            const std::string prefix = node.contains("ref") && node["ref"].is_string()
                                           ? node["ref"].get<std::string>() + "."
                                           : std::string();
            for (auto& [ref, object] : inner.refs) inst.refs[prefix + ref] = object;
            if (go && node.contains("name")) go->SetName(name);
        } else {
            Warn(source, "cannot use \"" + (use->is_string() ? use->get<std::string>() : std::string("?")) + "\"");
        }
    }
    // Also reached when "use" failed, so the node's own placement, parts and children still appear
    // on a plain object.
    if (!go) go = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(go);
    ApplyRect(*rt, node, source);
    // The JSON library keeps object keys sorted, so parts are built in alphabetical order whatever
    // the file says; "rawImage" comes before "video", which BuildVideo relies on.
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (IsRectKey(it.key())) continue;
        auto part = parts().find(it.key());
        if (part == parts().end()) {
            Warn(source, "unknown key \"" + it.key() + "\" on " + name);
            continue;
        }
        // A value of the wrong type makes the JSON library throw. Only the rest of that part is
        // lost; a component it had already added stays.
        try {
            part->second(*go, it.value(), inst);
        } catch (const std::exception& e) {
            Warn(source, "\"" + it.key() + "\" on " + name + ": " + e.what());
        }
    }
    // Set after the parts have run, so a builder cannot look up its own node's ref yet. With a
    // repeated ref the node built later wins, and a child counts as later than its parent.
    if (auto it = node.find("ref"); it != node.end() && it->is_string()) inst.refs[it->get<std::string>()] = go;
    if (auto it = node.find("children"); it != node.end()) {
        if (it->is_array())
            for (const json& child : *it) BuildNode(child, go->transform(), inst, source, depth + 1);
        else
            Warn(source, "children of " + name + " is not a list");
    }
    if (node.contains("active") && node["active"].is_boolean() && !node["active"].get<bool>()) go->SetActive(false);
    return go;
}

}  // namespace

GameObject* UIInstance::Object(std::string_view ref) const {
    auto it = refs.find(ref);
    if (it != refs.end()) return it->second;
    Log::Warning("UILayout: no reference \"" + std::string(ref) + "\"");
    return nullptr;
}

UILayout::UILayout() : doc_(std::make_unique<Doc>()) {}
// Defaulted here rather than in the header, because destroying doc_ needs the complete Doc.
UILayout::~UILayout() = default;

std::shared_ptr<const UILayout> UILayout::Parse(std::string_view text, std::string sourceName) {
    // The arguments mean no callback, no exceptions and comments allowed, so a syntax error
    // arrives as a discarded value.
    json doc = json::parse(text, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("UILayout " + sourceName + ": not a JSON object; nothing is built from it");
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    auto layout = std::shared_ptr<UILayout>(new UILayout());
    layout->doc_->root = std::move(doc);
    layout->source_ = std::move(sourceName);
    return layout;
}

std::shared_ptr<const UILayout> UILayout::Load(std::string_view path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    std::optional<std::string> file = Application::ContentFile(path);
    std::optional<std::string> text = file ? FileUtil::ReadAll(*file) : std::nullopt;
    if (!text) {
        Log::Error("UILayout: no layout file " + std::string(path));
        return nullptr;
    }
    auto layout = Parse(*text, std::string(path));
    // Only successes are cached; a file that failed is read and logged again at the next call.
    if (layout) c.emplace(std::string(path), layout);
    return layout;
}

// Layouts that callers still hold stay valid through their shared pointers; only later loads read
// the files again.
void UILayout::ClearCache() { cache().clear(); }

UIInstance UILayout::Instantiate(std::string_view contentPath, Transform* parent) {
    std::shared_ptr<const UILayout> layout = Load(contentPath);
    if (!layout) return {};
    return layout->Instantiate(parent);
}

UIInstance UILayout::Instantiate(Transform* parent) const {
    EnsureParts();
    UIInstance inst;
    // Layouts that use each other in a circle stop here instead of overflowing the stack.
    static int nesting = 0;
    // Eight nested layouts are built and the ninth comes back empty, whereupon BuildNode puts a
    // plain object in its place.
    if (nesting >= 8) {
        Warn(source_, "layouts use each other too deep; not built");
        return inst;
    }
    // Counts down in the destructor, so the level is right again even when an exception leaves
    // this function.
    struct Nest {
        Nest() { ++nesting; }
        ~Nest() { --nesting; }
    } nest;
    inst.root = BuildNode(doc_->root, parent, inst, source_, 0);
    // Moved out first, because a step receives inst and may add to the list while the loop is
    // running. Steps added that way are not run here.
    auto pending = std::move(inst.afterBuild);
    inst.afterBuild.clear();
    for (auto& fn : pending) fn(inst);
    return inst;
}

// The built-in parts go in first, so a builder registered here under one of their keys replaces
// theirs.
void UILayout::RegisterPart(std::string key, PartBuilder builder) {
    EnsureParts();
    parts()[std::move(key)] = std::move(builder);
}

// Palette names are tried before HTML notation. On failure out keeps its value, so callers can
// preload it with a default; nothing is logged here.
bool UILayout::ReadColor(const json& v, Color& out) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (auto c = PaletteColor(s)) {
        out = *c;
        return true;
    }
    if (auto c = Color::ParseHtml(s)) {
        out = *c;
        return true;
    }
    return false;
}

bool UILayout::ReadVector(const json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

// Takes a number as it is and a string as a type-scale name, so "40" in quotes is looked up as a
// name and not read as a number.
bool UILayout::ReadSize(const json& v, float& out) {
    if (v.is_number()) {
        out = v.get<float>();
        return true;
    }
    if (v.is_string())
        if (auto s = TypeSize(v.get<std::string>())) {
            out = *s;
            return true;
        }
    return false;
}

}  // namespace engine::ui
