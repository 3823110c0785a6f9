#pragma once
// The executable's flags:
//   --headless            no window (also chosen when no display is available)
//   --frames N            run N frames, then quit (default 600 headless)
//   --data-dir DIR        folder of the player's files
//   --screenshot FILE.png save the last frame
//   --window WxH          window size in pixels
//   --exec "Command args" run a console line after start-up (repeatable)
//   --help                print this list
#include <string>
#include <vector>

#include "engine/runtime/EngineOptions.h"

namespace engine {

class CommandLine {
public:
    enum class Result { Run, Help, Error };

    // Fills `options` from the arguments (without the program name). On Error
    // `error` says which argument was wrong; nothing is logged here.
    static Result Parse(const std::vector<std::string>& args, EngineOptions& options, std::string& error);
    static Result Parse(int argc, char** argv, EngineOptions& options, std::string& error);
    static const char* Usage();

    // Largest window side accepted; far above any desktop.
    static constexpr int kMaxWindowSide = 16384;
};

}  // namespace engine
