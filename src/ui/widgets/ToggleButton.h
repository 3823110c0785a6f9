/*
 * Holds handles to two objects that SetState switches in opposite directions; the component
 * declines frame calls, so it does no work between those calls.
 */
#pragma once
// An on/off picture pair: one shows, the other hides.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace Nivra {

class ToggleButton : public engine::Component {
public:
    // Either handle may be empty; SetState then switches just the other picture.
    engine::Handle<engine::GameObject> OnImage;
    engine::Handle<engine::GameObject> OffImage;

    void SetState(bool state);

    ToggleButton() = default;
    // Copies the handles unchanged; RemapReferences rewrites them.
    ToggleButton(const ToggleButton&) = default;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
