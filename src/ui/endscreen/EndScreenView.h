#pragma once
// On the end screen's root, so it runs only while the end screen shows: once
// the screen controller shows another screen by a way out that was not the
// end screen's own, the end screen is closed with everything it runs (offer,
// ring, steps, coins), so none of it acts on the next screen.
#include "engine/scene/Component.h"

namespace Nivra {

class EndScreenView : public engine::Component {
protected:
    void LateUpdate() override;
};

}  // namespace Nivra
