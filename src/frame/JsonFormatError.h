#pragma once
// Raised while mapping a parsed JSON document onto a type, when a member has
// the wrong type or a value outside its range. It never leaves JSONUtils: the
// mapping is all-or-nothing and the caller gets a Corrupt status.
#include <stdexcept>
#include <string>

namespace Nivra {

class JsonFormatError : public std::runtime_error {
public:
    explicit JsonFormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Nivra
