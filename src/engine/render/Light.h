#pragma once
// A light. Only directional lights shine here (one: the brightest enabled one);
// it points along its Transform's forward axis. Without one, RenderSettings'
// default sun is used.
#include "engine/math/Color.h"
#include "engine/render/RegistrySlot.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;

    Light() = default;
    Light(const Light&) = default;

    // The enabled directional light with the highest intensity, else null.
    static Light* Sun();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool ReceivesFrameCalls() const override { return false; }

private:
    static RegistrySlot& SlotOf(Light* l) { return l->slot_; }
    using List = LiveList<Light, &Light::SlotOf>;
    static List& Live();
    RegistrySlot slot_;
};

}  // namespace engine
