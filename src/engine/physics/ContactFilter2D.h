#pragma once
// Which colliders a query keeps: by layer mask, by depth band (the collider
// object's world z in [minDepth, maxDepth]) and whether triggers count.
// A default filter keeps everything.
#include <limits>

#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;

struct ContactFilter2D {
    bool useLayerMask = false;
    int layerMask = LayerMask::kEverything;
    bool useDepth = false;
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();
    bool useTriggers = true;

    static ContactFilter2D NoFilter() { return {}; }
    ContactFilter2D& SetLayerMask(int mask) {
        useLayerMask = true;
        layerMask = mask;
        return *this;
    }
    // Reversed bounds are swapped.
    ContactFilter2D& SetDepth(float minZ, float maxZ) {
        useDepth = true;
        minDepth = minZ < maxZ ? minZ : maxZ;
        maxDepth = minZ < maxZ ? maxZ : minZ;
        return *this;
    }
    ContactFilter2D& ClearDepth() {
        useDepth = false;
        return *this;
    }
    // Filter of the mask-and-depth query overloads.
    static ContactFilter2D Make(int mask, float minZ, float maxZ) {
        ContactFilter2D f;
        f.SetLayerMask(mask);
        f.SetDepth(minZ, maxZ);
        return f;
    }
    bool IsFilteringDepth(float z) const { return useDepth && !(z >= minDepth && z <= maxDepth); }
    bool IsFilteringLayer(int layer) const { return useLayerMask && !(layer >= 0 && layer < 32 && (layerMask >> layer) & 1); }
};

}  // namespace engine
