/*
 * Refuses every request with false and drops the callback uncalled.
 */
#include "engine/app/AdvertisingIdentifier.h"

namespace engine {

bool AdvertisingIdentifier::RequestAdvertisingIdentifierAsync(Callback) { return false; }

}  // namespace engine
