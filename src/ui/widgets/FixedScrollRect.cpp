/*
 * Looks up a scroll view once, in Awake, and afterwards forwards to it the four event kinds this
 * component asks for.
 */
#include "ui/widgets/FixedScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace Nivra {

using engine::ui::PointerBit;
using engine::ui::PointerEventKind;

void FixedScrollRect::Awake() {
    engine::Transform* parent = transform()->parent();
    // The search starts at the parent, so a scroll view on this same object is not the one found.
    if (parent) MainScroll = parent->gameObject()->GetComponentInParent<engine::ui::ScrollRect>();
}

uint32_t FixedScrollRect::HandledPointerEvents() const {
    return PointerBit(PointerEventKind::BeginDrag) | PointerBit(PointerEventKind::Drag) |
           PointerBit(PointerEventKind::EndDrag) | PointerBit(PointerEventKind::Scroll);
}

void FixedScrollRect::OnPointerEvent(PointerEventKind kind, engine::ui::PointerEventData& data) {
    // With an empty handle the event ends here.
    if (engine::ui::ScrollRect* scroll = MainScroll.Get()) scroll->OnPointerEvent(kind, data);
}

}  // namespace Nivra
