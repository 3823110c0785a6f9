#pragma once
// The engine notifications a script hook can follow, one hook class each.
#include <optional>
#include <string_view>

namespace WexScript {

enum class HookEvent { Update, FixedUpdate, OnDisable, OnEnable, OnDestroy };

inline constexpr int kHookEventCount = 5;

// The event of an exact name ("Update", "FixedUpdate", "OnDisable",
// "OnEnable", "OnDestroy"; letter case counts), else none.
std::optional<HookEvent> HookEventByName(std::string_view eventName);
std::string_view HookEventName(HookEvent e);

}  // namespace WexScript
