/*
 * Waits in a frame hook until the game controller is initialised, then sends a save at level index
 * 0 to the first playable level through the console.
 */
#include "TutorialSkip.h"

#include <memory>
#include <string>

#include "engine/app/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameHooks.h"
#include "frame/GameController.h"

namespace sorvelo_app {

void TutorialSkip::Install() {
    // The hook needs its own id to remove itself, but Add returns it only after the lambda exists;
    // the shared int carries it in.
    auto id = std::make_shared<int>(0);
    *id = engine::FrameHooks::Add(engine::FrameHooks::Stage::FrameStart, [id](const engine::FrameInfo&) {
        Nivra::GameController* game = Nivra::GameController::Instance();
        if (!game || !game->IsInitialized) return;
        engine::FrameHooks::Remove(*id);
        const Nivra::NivraSave* save = Nivra::GameController::GameSave();
        if (!save || save->LevelIdx != 0) return;
        const std::string line = "SetSaveLevel " + std::to_string(TutorialSkip::kFirstPlayableLevel);
        engine::Log::Info("Tutorial> the tutorial level is not playable yet: a fresh save starts at level 1 (" + line +
                          ")");
        engine::DebugConsole::Main().Execute(line);
    });
}

}  // namespace sorvelo_app
