/*
 * Maps each ConsoleStatus value to its enumerator's spelling, as static text the caller must not
 * free.
 */
#include "engine/app/ConsoleStatus.h"

namespace engine {

const char* ConsoleStatusName(ConsoleStatus status) {
    switch (status) {
        case ConsoleStatus::Ok: return "Ok";
        case ConsoleStatus::Empty: return "Empty";
        case ConsoleStatus::SyntaxError: return "SyntaxError";
        case ConsoleStatus::UnknownCommand: return "UnknownCommand";
        case ConsoleStatus::WrongArgumentCount: return "WrongArgumentCount";
        case ConsoleStatus::BadArgument: return "BadArgument";
        case ConsoleStatus::HandlerFailed: return "HandlerFailed";
        case ConsoleStatus::TooDeep: return "TooDeep";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

}  // namespace engine
