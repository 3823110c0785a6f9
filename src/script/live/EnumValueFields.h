#pragma once
// Scripts name an enumeration's values as static members of its type
// ("HapticTypes.Success", "ScreenType.EndScreen"), as read-only static
// fields. The registry keeps enumeration entries apart from fields, so this
// gives every registered enumeration one read-only static field per entry
// that has no field of that name yet. Run after the registrations and before
// any script; running again only adds what newer registrations need.
namespace WexScript {
void AddEnumValueFields();
}  // namespace WexScript
