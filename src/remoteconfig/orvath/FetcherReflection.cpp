// The fetcher's component class, known to the registry like every component;
// it shows scripts nothing (the service's addresses are not theirs to change).
#include "remoteconfig/orvath/Fetcher.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterFetcherType() { WexScript::RegisterComponent<TarvikGames::Orvath::Fetcher>("TarvikGames.Orvath.Fetcher"); }

}  // namespace Nivra
