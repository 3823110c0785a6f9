#pragma once
// Failures of the reflection layer: a conversion that overflows or has the
// wrong format, a call on a destroyed object, a member that does not accept
// the value. The interpreter lets them pass on unchanged with their message,
// so each message is fixed text.
#include <stdexcept>
#include <string>

namespace engine::reflect {

enum class ErrorKind { InvalidCast, Overflow, Format, DivideByZero, NullReference, Destroyed, Argument, IndexOutOfRange, KeyNotFound, NotSupported, InvalidOperation };

class ReflectError : public std::runtime_error {
public:
    ReflectError(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    ErrorKind Kind() const { return kind_; }

private:
    ErrorKind kind_;
};

}  // namespace engine::reflect
