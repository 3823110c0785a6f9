/*
 * Exposes the notification manager to scripts, with the number of pending notifications in place
 * of the list itself.
 */
#include "script/live/ComponentReflection.h"
#include "services/NotificationManager.h"

namespace Nivra {

void RegisterNotificationManagerType() {
    using N = NotificationManager;
    // A member function pointer does not carry default arguments, so the 1 minute of
    // TestNotification is given again and has to match the header.
    WexScript::RegisterComponent<N>("Nivra.NotificationManager")
        .Property("Instance", [] { return N::Instance(); })
        .Property("TestMode", [] { return N::TestMode; })
        .Method("CancelAll", &N::CancelAll)
        .Method("RefreshNotification", &N::RefreshNotification)
        .Method("TestNotification", &N::TestNotification, {engine::reflect::Value::Single(1)})
        .Property("PendingCount", [](const N& n) { return static_cast<int32_t>(n.Pending().size()); });
}

}  // namespace Nivra
