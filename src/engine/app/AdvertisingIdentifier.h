#pragma once
// The device's advertising identifier, asked of the platform asynchronously.
// This platform has none: every request is refused and no callback comes;
// callers use their own stand-in.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class AdvertisingIdentifier {
public:
    // The identifier (absent when the platform gives none), whether ad
    // tracking is allowed, and the platform's error text.
    using Callback = std::function<void(const std::optional<std::string>& adID, bool trackingEnabled,
                                        const std::string& msgError)>;
    // False when the platform refuses the request; `callback` is then never called.
    static bool RequestAdvertisingIdentifierAsync(Callback callback);
};

}  // namespace engine
