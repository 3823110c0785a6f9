/*
 * Enabled lights enter a shared list and leave it when disabled or destroyed; Sun scans that list.
 */
#include "engine/render/Light.h"

namespace engine {

Light::List& Light::Live() {
    static List list;
    return list;
}

void Light::OnEnable() { Live().Add(this); }
void Light::OnDisable() { Live().Remove(this); }
void Light::OnDestroy() { Live().Remove(this); }

Light* Light::Sun() {
    Light* best = nullptr;
    for (Light* l : Live().items()) {
        if (l->type != LightType::Directional || !l->isActiveAndEnabled()) continue;
        // Equal intensities go to the lower instance ID, so the choice does not depend on list
        // order.
        if (!best || l->intensity > best->intensity ||
            (l->intensity == best->intensity && l->GetInstanceID() < best->GetInstanceID()))
            best = l;
    }
    return best;
}

}  // namespace engine
