#pragma once
// Interface objects described as data: JSON layout files under content/ui/
// are read once and instantiated like templates, as often as needed, with
// named references the code binds to.
//
//   auto layout = UILayout::Load("ui/layouts/DemoPanel.json");
//   UIInstance panel = layout->Instantiate(canvas->transform());
//   panel.Get<Button>("Ok")->onClick.Add([] { ... });
//
// A node: {"name", "ref", "active", "anchor" [x,y] (both anchors) or
// "anchorMin"/"anchorMax", "stretch" true, "pivot", "size", "pos",
// "offsetMin"/"offsetMax", "scale", "rotation" (degrees), then parts:
// "image", "text", "shadow", "outline", "button", "group", "mask", ...,
// and "children" [nodes]}. "use": "ui/layouts/Other.json" makes the node a
// copy of another layout (a shared button, a pop-up frame), placed and
// extended by the node's own keys; its references join as "<ref>.<inner>"
// when the node has a ref, else under their own names. Colours are palette names ("Primary") or
// "#RRGGBB[AA]"; text sizes are type-scale names ("Title") or numbers;
// sprites are art-kit names. Unknown keys and bad values are logged and
// skipped: a broken layout shows less, it never stops the game.
//
// Other libraries add parts of their own with RegisterPart (a key and a
// builder that reads it onto the node's object).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Transform;
}

namespace engine::ui {

struct UIInstance {
    GameObject* root = nullptr;
    std::map<std::string, GameObject*, std::less<>> refs;
    // Work a part leaves for when every node exists (binding references).
    std::vector<std::function<void(UIInstance&)>> afterBuild;

    explicit operator bool() const { return root != nullptr; }
    // The object of a reference (nullptr, logged, when the layout has none).
    GameObject* Object(std::string_view ref) const;
    template <class T> T* Get(std::string_view ref) const {
        GameObject* go = Object(ref);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

class UILayout {
public:
    // A content file, parsed once and cached; nullptr (logged) when missing or bad.
    static std::shared_ptr<const UILayout> Load(std::string_view contentPath);
    static std::shared_ptr<const UILayout> Parse(std::string_view json, std::string sourceName);
    static void ClearCache();

    UIInstance Instantiate(Transform* parent) const;
    // Load, then Instantiate; an empty instance when the file does not load (Load logs why).
    static UIInstance Instantiate(std::string_view contentPath, Transform* parent);
    const std::string& source() const { return source_; }

    using PartBuilder = std::function<void(GameObject& object, const nlohmann::json& value, UIInstance& instance)>;
    // Replaces an earlier builder of the same key.
    static void RegisterPart(std::string key, PartBuilder builder);

    // Value readers shared with part builders (false, logged, on a bad value).
    static bool ReadColor(const nlohmann::json& v, Color& out);
    static bool ReadVector(const nlohmann::json& v, Vector2& out);
    static bool ReadSize(const nlohmann::json& v, float& out);

    ~UILayout();

private:
    UILayout();
    struct Doc;
    std::unique_ptr<Doc> doc_;
    std::string source_;
};

}  // namespace engine::ui
