/*
 * Keeps one program-wide table of layer names, where an empty string marks a free index. Lookups
 * scan it in index order, and both Define overloads check for an existing name first, so a name
 * never belongs to two layers.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Indices 3, 6 and 7 stay unnamed, and automatic naming skips them because it starts at
// kFirstUserLayer.
std::array<std::string, LayerMask::kLayerCount> BuiltIn() {
    std::array<std::string, LayerMask::kLayerCount> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

}  // namespace

std::array<std::string, LayerMask::kLayerCount>& LayerMask::Names() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::array<std::string, kLayerCount> names = BuiltIn();
    return names;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask: no layer named '" + std::string(name) + "'");
            continue;
        }
        // "Water" and "UI" give 16 | 32 = 48.
        mask |= 1 << layer;
    }
    return mask;
}

bool LayerMask::Define(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount || name.empty()) {
        Log::Error("LayerMask: cannot name layer " + std::to_string(layer) + " '" + std::string(name) + "'");
        return false;
    }
    int existing = NameToLayer(name);
    // Giving a layer the name it already has passes and changes nothing.
    if (existing >= 0 && existing != layer) {
        Log::Error("LayerMask: the name '" + std::string(name) + "' is layer " + std::to_string(existing) + " already");
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

int LayerMask::Define(std::string_view name) {
    int existing = NameToLayer(name);
    // Makes repeated calls with one name return the same index.
    if (existing >= 0) return existing;
    if (name.empty()) {
        Log::Error("LayerMask: a layer needs a name");
        return -1;
    }
    auto& n = Names();
    for (int i = kFirstUserLayer; i < kLayerCount; ++i) {
        if (n[static_cast<size_t>(i)].empty()) {
            n[static_cast<size_t>(i)] = std::string(name);
            return i;
        }
    }
    Log::Error("LayerMask: no free layer for '" + std::string(name) + "'");
    return -1;
}

void LayerMask::ResetForTests() { Names() = BuiltIn(); }

}  // namespace engine
