#pragma once
// Passes the drags and scrolls it receives on to the nearest scroll view
// above it, so a drag that starts on a button inside a list still scrolls
// the list.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class ScrollRect;
}

namespace Nivra {

class FixedScrollRect : public engine::Component, public engine::ui::PointerHandler {
public:
    engine::Handle<engine::ui::ScrollRect> MainScroll;

    uint32_t HandledPointerEvents() const override;
    void OnPointerEvent(engine::ui::PointerEventKind kind, engine::ui::PointerEventData& data) override;

protected:
    void Awake() override;
    bool ReceivesFrameCalls() const override { return false; }
};

}  // namespace Nivra
