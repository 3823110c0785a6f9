/*
 * Converts file results into JsonStatus values and renders a status as one log text. FromFile
 * keeps the message for failures and drops it for Ok.
 */
#include "frame/JsonStatus.h"

namespace Nivra {

JsonStatus JsonStatus::FromFile(const engine::FileStatus& file) {
    switch (file.code()) {
        case engine::FileStatus::Code::Ok: return Ok();
        case engine::FileStatus::Code::NotFound: return NotFound(file.message());
        case engine::FileStatus::Code::InvalidPath: return InvalidPath(file.message());
        case engine::FileStatus::Code::IoError: return IoError(file.message());
    }
    // Reached for a code outside the cases above, which then counts as a failure, not as success.
    return IoError(file.message());
}

std::string JsonStatus::ToString() const {
    const char* kind = "ok";
    switch (code_) {
        case Code::Ok: return "ok";
        case Code::NotFound: kind = "not found"; break;
        case Code::InvalidPath: kind = "invalid path"; break;
        case Code::IoError: kind = "i/o error"; break;
        case Code::Corrupt: kind = "corrupt"; break;
    }
    // For example "corrupt: bad value", or just "corrupt" when the message is empty.
    return message_.empty() ? std::string(kind) : std::string(kind) + ": " + message_;
}

}  // namespace Nivra
