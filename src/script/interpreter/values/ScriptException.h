#pragma once
// The interpreter's failure: a fixed message, and for the call failures the
// failure that happened inside (a script function or a native method).
// Failures of the reflection layer (engine::reflect::ReflectError) pass
// through the interpreter unchanged; both derive from std::runtime_error.
#include <exception>
#include <stdexcept>
#include <string>

namespace WexScript {

class ScriptException : public std::runtime_error {
public:
    explicit ScriptException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace WexScript
