#pragma once
// A shine over an offer that only shows while a rewarded video is ready:
// each time it is enabled without one it switches the shine off (and never
// back on by itself).
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Image;
}

namespace Nivra {

class ShineImage : public engine::Component {
public:
    engine::Handle<engine::ui::Image> Shine;

    ShineImage() = default;
    ShineImage(const ShineImage&) = default;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
