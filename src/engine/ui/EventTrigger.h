#pragma once
// Lets code subscribe to the pointer events of one element without a class
// of its own:
//
//   trigger->Add(PointerEventKind::Up, [this](PointerEventData& e) { OnClick(); });
//
// A disabled trigger receives nothing (a button that is not clickable
// disables its trigger). Subscriptions are code, not settings, so a copy of
// the element (Instantiate) starts with none.
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class EventTrigger : public Component, public PointerHandler {
public:
    static constexpr bool kNoCopyClone = true;
    using Callback = std::function<void(PointerEventData&)>;

    SubscriptionId Add(PointerEventKind kind, Callback callback);
    bool Remove(PointerEventKind kind, SubscriptionId id);
    // Every entry of every kind.
    void Clear();
    size_t Count(PointerEventKind kind) const;

    uint32_t HandledPointerEvents() const override { return mask_; }
    void OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;

    EventTrigger() = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EventTrigger>(); }

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    std::map<PointerEventKind, std::unique_ptr<Event<PointerEventData&>>> entries_;
    uint32_t mask_ = 0;
};

}  // namespace engine::ui
