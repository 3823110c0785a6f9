#pragma once
// Layer names and masks. A GameObject's layer is an index 0..31; a mask has
// bit i set for layer i, so it fits an int. The built-in layers have their
// usual names; the game names its own ("Floor", "Ramp", ...) with Define,
// normally once at start-up. Main thread only.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = ~0;
    static constexpr int kNothing = 0;
    // Every layer but "Ignore Raycast" (2), the default of mask-less queries.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    // First index Define hands out when asked for any free layer.
    static constexpr int kFirstUserLayer = 8;

    LayerMask() = default;
    LayerMask(int mask) : value(mask) {}
    operator int() const { return value; }
    bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0; }

    // Index of a named layer, -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Name of a layer, "" when it has none or is out of range.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names are logged and skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }

    // Names `layer`; an empty or used name, or an index out of range, is
    // refused (logged, false). Naming a layer again renames it.
    static bool Define(int layer, std::string_view name);
    // Names the first free user layer; returns its index, or the existing
    // index when the name is taken already, -1 when all layers are named.
    static int Define(std::string_view name);
    // Back to the built-in names only (tests).
    static void ResetForTests();

    int value = 0;

private:
    static std::array<std::string, kLayerCount>& Names();
};

}  // namespace engine
