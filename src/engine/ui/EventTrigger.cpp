/*
 * Keeps one event per pointer kind, created on first use, and a bit mask of the kinds with
 * subscribers, which the event system reads to decide whether to call this component.
 */
#include "engine/ui/EventTrigger.h"

namespace engine::ui {

SubscriptionId EventTrigger::Add(PointerEventKind kind, Callback callback) {
    auto& slot = entries_[kind];
    if (!slot) slot = std::make_unique<Event<PointerEventData&>>();
    SubscriptionId id = slot->Add(std::move(callback), Life());
    if (id) mask_ |= PointerBit(kind);
    return id;
}

bool EventTrigger::Remove(PointerEventKind kind, SubscriptionId id) {
    auto it = entries_.find(kind);
    if (it == entries_.end()) return false;
    bool removed = it->second->Remove(id);
    // The emptied event stays in the map, so the mask bit has to go or the trigger would still
    // count as a handler.
    if (it->second->Count() == 0) mask_ &= ~PointerBit(kind);
    return removed;
}

void EventTrigger::Clear() {
    for (auto& [kind, e] : entries_) e->Clear();
    mask_ = 0;
}

size_t EventTrigger::Count(PointerEventKind kind) const {
    auto it = entries_.find(kind);
    return it == entries_.end() ? 0 : it->second->Count();
}

void EventTrigger::OnPointerEvent(PointerEventKind kind, PointerEventData& data) {
    auto it = entries_.find(kind);
    if (it != entries_.end()) it->second->Raise(data);
}

}  // namespace engine::ui
