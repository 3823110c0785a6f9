#pragma once
// How a debug-console line went. Every status but Ok and Empty was logged as
// an error (or, for HandlerFailed, as an exception) with the reason.
namespace engine {

enum class ConsoleStatus {
    Ok,
    Empty,               // nothing but white space: nothing done
    SyntaxError,         // e.g. a quote that is never closed
    UnknownCommand,
    WrongArgumentCount,
    BadArgument,         // an argument that does not read as its type
    HandlerFailed,       // the command threw
    TooDeep,             // commands running commands beyond the nesting limit
};

const char* ConsoleStatusName(ConsoleStatus status);

}  // namespace engine
