#pragma once
// The simulated network's banner: a strip at the bottom of the screen, on its
// own canvas, shown while the network's banner is shown.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Nivra {

class AdBannerView : public engine::Component {
public:
    // Height of the strip, canvas units of the 1080 x 1920 reference.
    static constexpr float kHeight = 170;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::GameObject> strip_;
};

}  // namespace Nivra
