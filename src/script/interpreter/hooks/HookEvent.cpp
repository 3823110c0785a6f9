/*
 * Translates hook events to names and back by scanning one shared table, so both directions agree.
 */
#include "script/interpreter/hooks/HookEvent.h"

#include <array>
#include <utility>

namespace WexScript {

namespace {
// A missing row would still compile, as an empty name paired with Update, the enumerator of value
// zero.
constexpr std::array<std::pair<std::string_view, HookEvent>, kHookEventCount> kTable = {{
    {"Update", HookEvent::Update},
    {"FixedUpdate", HookEvent::FixedUpdate},
    {"OnDisable", HookEvent::OnDisable},
    {"OnEnable", HookEvent::OnEnable},
    {"OnDestroy", HookEvent::OnDestroy},
}};
}  // namespace

std::optional<HookEvent> HookEventByName(std::string_view eventName) {
    for (const auto& [name, e] : kTable)
        if (name == eventName) return e;
    return std::nullopt;
}

// A value outside the table gives an empty view.
std::string_view HookEventName(HookEvent e) {
    for (const auto& [name, entry] : kTable)
        if (entry == e) return name;
    return {};
}

}  // namespace WexScript
