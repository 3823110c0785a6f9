#pragma once
// Raised out of a parse when prediction has done more work than one parse may
// (see BoundedPrediction). Like ParseDepthExceeded it is not a recognition
// error: it unwinds the whole parse, and the parse fails.
#include <stdexcept>

namespace WexScript {

class ParseBudgetExceeded : public std::runtime_error {
public:
    ParseBudgetExceeded() : std::runtime_error("script is too complex to parse") {}
};

}  // namespace WexScript
