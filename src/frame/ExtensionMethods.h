#pragma once
// The game's shared toolbox: small stateless operations on lists, vectors and
// matrices, plus debug aids. Lists are any indexable, growable container
// (size(), operator[], clear(), push_back()).
//
// Random draws matter: RandomItem and RandomEnumItem draw from the engine's one
// global source (engine::Random), which the level flow seeds per level, so the
// number of draws decides which layout a seed gives. RandomItem draws nothing
// for empty and one-item lists. Shuffle never touches the global source: it
// runs on its own SystemRandom.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/time/Ease.h"

namespace engine {
class ConfigurableJoint;
enum class ConfigurableJointMotion;
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace engine

namespace Nivra {

struct RotationAngleData {
    float Angle = 0.0f;  // radians
    float Side = 0.0f;   // signed dot product: which side of the reference plane the target lies on
};

enum class Axis { X = 0, Y = 1, Z = 2 };

// One shared material and the renderers that use it, in the order first found.
struct SharedMaterialGroup {
    std::shared_ptr<engine::Material> material;
    std::vector<engine::Renderer*> renderers;
};

// A small seeded pseudo-random generator of its own, separate from the global
// source so that shuffles never shift the level sequence. Frozen algorithm
// (splitmix64), so a seed gives the same shuffles on every build.
class SystemRandom {
public:
    SystemRandom();  // seeded from the clock (ClockSeed)
    explicit SystemRandom(uint64_t seed) : state_(seed) {}

    // The clock mixed with a count of the seeds made so far, so that
    // generators made in the same clock tick never share a sequence.
    static uint64_t ClockSeed();

    // [minValue, maxValue), one draw; minValue without a draw when maxValue <= minValue.
    int Next(int minValue, int maxValue);
    uint64_t DrawCount() const { return draws_; }

private:
    uint64_t NextRaw();
    uint64_t state_;
    uint64_t draws_ = 0;
};

class ExtensionMethods {
public:
    // ---- lists --------------------------------------------------------------

    // Empty: the default value, no draw; one item: that item, no draw;
    // otherwise the item at Random::Range(0, count).
    template <typename List>
    static auto RandomItem(const List& list) -> std::decay_t<decltype(list[0])> {
        using T = std::decay_t<decltype(list[0])>;
        const size_t count = list.size();
        if (count == 0) return T{};
        if (count == 1) return list[0];
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)))];
    }

    // C++ cannot list an enumeration's values, so the caller names them all;
    // they are taken sorted by value, as the language's own listing would give
    // them, and one is drawn with Random::Range(0, count). None given: T{} without a draw.
    template <typename T>
        requires std::is_enum_v<T>
    static T RandomEnumItem(std::initializer_list<T> allValues) {
        std::vector<T> values(allValues);
        if (values.empty()) return T{};
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            using U = std::underlying_type_t<T>;
            return static_cast<U>(a) < static_cast<U>(b);
        });
        return values[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
    }

    // Shuffles in place with a new clock-seeded SystemRandom (not the global source).
    template <typename List>
    static void Shuffle(List& list) {
        SystemRandom rng;
        Shuffle(list, rng);
    }

    // Forward Fisher-Yates: for i in 0 .. count-2, j = rng.Next(i, count), swap i and j.
    // Lists of 0 or 1 items are untouched and draw nothing. `Rng` is anything
    // with int Next(int min, int maxExclusive).
    template <typename List, typename Rng>
    static void Shuffle(List& list, Rng& rng) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            int j = rng.Next(i, count);
            if (j != i) {
                using std::swap;
                swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
            }
        }
    }

    // The list rebuilt from the named indexes, in order: out-of-range indexes are
    // skipped, items not named are dropped, an index named twice appears twice.
    template <typename List>
    static void Reorder(List& list, const std::vector<int32_t>& order) {
        List copy = list;
        list.clear();
        const int64_t count = static_cast<int64_t>(copy.size());
        for (int32_t index : order) {
            if (index >= 0 && index < count) list.push_back(copy[static_cast<size_t>(index)]);
        }
    }
    // A null order leaves the list unchanged.
    template <typename List>
    static void Reorder(List& list, const std::vector<int32_t>* order) {
        if (order) Reorder(list, *order);
    }
    // Empty text: unchanged; otherwise the indexes of StringToIntegerArray(text)
    // (a text holding no index at all therefore empties the list).
    template <typename List>
    static void Reorder(List& list, std::string_view text) {
        if (text.empty()) return;
        Reorder(list, StringToIntegerArray(text));
    }
    template <typename List>
    static void Reorder(List& list, const char* text) {
        if (text) Reorder(list, std::string_view(text));
    }

    // Splits at any of " ,;-" (runs count as one), parses each piece as a 32-bit
    // integer (surrounding white space and a leading "+" accepted) and keeps those
    // that parse; the rest are skipped silently. Since "-" separates, negative
    // values come out positive. Never fails; empty when nothing parses.
    static std::vector<int32_t> StringToIntegerArray(std::string_view text);

    // One information line per item: "ts[<index>] : <item>".
    template <typename List>
    static void Log(const List& list) {
        for (size_t i = 0; i < list.size(); ++i)
            engine::Log::Info("ts[" + std::to_string(i) + "] : " + TextOf(list[i]));
    }

    // ---- component lists ------------------------------------------------------
    // Lists of component pointers; a null item gives a null entry.

    // For each item, the U component on the item's object (null where it has none).
    template <typename U, typename List>
    static std::vector<U*> ToComponentList(const List& list) {
        std::vector<U*> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(item ? item->template GetComponent<U>() : nullptr);
        return out;
    }
    template <typename List>
    static std::vector<engine::GameObject*> ToSceneObjectList(const List& list) {
        std::vector<engine::GameObject*> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(item ? item->gameObject() : nullptr);
        return out;
    }
    template <typename List>
    static std::vector<engine::Transform*> ToTransformList(const List& list) {
        std::vector<engine::Transform*> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(item ? item->transform() : nullptr);
        return out;
    }

    // ---- scene objects --------------------------------------------------------

    // The object first, then every descendant depth first in child order,
    // inactive ones included. A null object does nothing.
    static void SetLayerRecursively(engine::GameObject* obj, int layer);
    static void SetTagRecursively(engine::GameObject* obj, const std::string& tag);

    // Every renderer of the object and its active descendants, grouped by the
    // shared material it uses (groups in the order first met, depth first).
    // Renderers without a material belong to no group.
    static std::vector<SharedMaterialGroup> ResolveSharedMaterials(engine::GameObject* obj);
    // One copy per distinct shared material, set as the shared material of every
    // renderer of its group: renderers that shared a material still share one,
    // now private to this tree. Returns the copies.
    static std::vector<std::shared_ptr<engine::Material>> InstantiateSharedMaterials(engine::GameObject* obj);

    // Extent along `axis` over the mesh renderers of the object and its active
    // descendants: max(position + half size) - min(position - half size), with
    // each renderer's transform position (not its bounds' centre). No renderer
    // (or an axis outside X, Y, Z) gives negative infinity.
    static float GetAxisSize(engine::Transform* transform, Axis axis);

    // Every UI graphic of the transform and its active descendants starts at
    // alpha 0 and fades back to its own alpha over `duration` seconds;
    // `onComplete` runs once per graphic as its fade ends. No graphic: nothing
    // happens and `onComplete` never runs. Null transform: nothing.
    static void DOMakeAllChildrenAppear(engine::Transform* transform, float duration, engine::Ease ease,
                                        std::function<void()> onComplete);

    // The joint's x, y and z linear motion, all three to `mode`. Null: nothing.
    static void SetMotion(engine::ConfigurableJoint* joint, engine::ConfigurableJointMotion mode);

    // Moves the pivot of a rectangular UI transform without moving the
    // rectangle on screen: offset = (old pivot - new pivot) × rect size, the
    // pivot set, local position -= (offset.x, offset.y, 0). Null: nothing.
    // `RectT` is the UI's rect transform: pivot(), SetPivot(Vector2), rect()
    // (with width and height), localPosition(), SetLocalPosition(Vector3).
    template <typename RectT>
    static void SetPivot(RectT* rect, engine::Vector2 pivot) {
        if (!rect) return;
        const auto area = rect->rect();
        const engine::Vector2 old = rect->pivot();
        const engine::Vector2 offset((old.x - pivot.x) * area.width, (old.y - pivot.y) * area.height);
        rect->SetPivot(pivot);
        rect->SetLocalPosition(rect->localPosition() - engine::Vector3(offset.x, offset.y, 0.0f));
    }

    // ---- vectors and matrices (radians; Matrix4x4 m[row][col]) --------------

    // Angle = acos(dot(forward, target)), Side = dot(normal, target); a NaN
    // (for example a dot product outside [-1, 1] from non-unit input) becomes 0.
    static RotationAngleData GetRotationAngle(engine::Vector3 forward, engine::Vector3 normal,
                                              engine::Vector3 target);
    static RotationAngleData GetRotationAngle(engine::Vector3 forward, engine::Vector3 target);
    static engine::Matrix4x4 CreateRotMatrixXZPlane(float angle);
    static engine::Vector2 Vector3ToVector2(engine::Vector3 v) { return {v.z, v.x}; }
    static engine::Vector3 Vector2ToVector3(engine::Vector2 v) { return {v.y, 0.0f, v.x}; }
    // Moves `before` towards `after` by at most frame time × threshold (the
    // frame's game-time step, engine::Time::deltaTime()).
    static float RemoveJitters(float before, float after, float threshold);
    static engine::Vector2 RemoveJitters(engine::Vector2 before, engine::Vector2 after, float threshold);
    // The same with an explicit time step.
    static float RemoveJitters(float before, float after, float threshold, float deltaTime);
    static engine::Vector2 RemoveJitters(engine::Vector2 before, engine::Vector2 after, float threshold,
                                         float deltaTime);
    static engine::Quaternion ExtractRotation(const engine::Matrix4x4& m);
    static engine::Vector3 ExtractPosition(const engine::Matrix4x4& m);
    static engine::Vector3 ExtractScale(const engine::Matrix4x4& m);

    // ---- debug aids ----------------------------------------------------------

    // Logs "<color=" + colour + ">" + text + "</color>".
    template <typename T>
    static void LogColored(const T& value, std::string_view colour) {
        engine::Log::Info("<color=" + std::string(colour) + ">" + TextOf(value) + "</color>");
    }

    // Debug circles go to this sink as line segments; without one (on a device)
    // they do nothing.
    using DebugLineSink = std::function<void(engine::Vector3 from, engine::Vector3 to)>;
    static void SetDebugLineSink(DebugLineSink sink);
    static void DrawDiscXZ(engine::Vector3 centre, float radius);    // 360 segments
    static void DrawDiscXY(engine::Vector3 centre, float radius);    // 360 segments
    static void DrawDisc(const engine::Matrix4x4& m, float radius);  // the XY circle transformed
    static void DrawDiscDashes(engine::Vector3 centre, float radius); // odd degrees only: 180 dashes

    // The text form used by Log and LogColored: strings as they are, numbers by
    // the engine's number text rule, anything else through operator<<.
    template <typename T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return engine::NumberText::Format(value);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (requires(std::ostream& os) { os << value; }) {
            std::ostringstream out;
            out << value;
            return out.str();
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return "?";
        }
    }
};

}  // namespace Nivra
