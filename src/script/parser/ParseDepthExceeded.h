#pragma once
// Raised out of a parse when the script nests deeper than the parser allows.
// Not a recognition error: the generated rules do not catch it, so it unwinds
// the whole parse and the parse fails (see ScriptParserBase).
#include <stdexcept>

namespace WexScript {

class ParseDepthExceeded : public std::runtime_error {
public:
    ParseDepthExceeded() : std::runtime_error("script nests too deeply to parse") {}
};

}  // namespace WexScript
