#include "frame/GameTypes.h"

#include "script/live/LiveScripting.h"

namespace Nivra {

#define NIVRA_GAME_TYPE(Name) void Register##Name##Type();
#include "frame/GameTypeList.h"
#undef NIVRA_GAME_TYPE

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    WexScript::InstallLiveScripting();
#define NIVRA_GAME_TYPE(Name) Register##Name##Type();
#include "frame/GameTypeList.h"
#undef NIVRA_GAME_TYPE
    // Patch scripts name the game's classes without the namespace
    // ("GameController.Instance").
    WexScript::AddNamespaceUsings("Nivra");
}

}  // namespace Nivra
