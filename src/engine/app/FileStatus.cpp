/*
 * Turns a status into log text by putting a fixed phrase for its kind before the stored message;
 * Ok drops the message.
 */
#include "engine/app/FileStatus.h"

namespace engine {

std::string FileStatus::ToString() const {
    switch (code_) {
        case Code::Ok: return "ok";
        case Code::NotFound: return "not found: " + message_;
        case Code::InvalidPath: return "invalid path: " + message_;
        case Code::IoError: return "I/O error: " + message_;
    }
    return message_;
}

}  // namespace engine
