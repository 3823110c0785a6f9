#pragma once
// The result of reading or writing a JSON file: a kind and a message for the
// log. File failures keep the kinds of engine::FileStatus; Corrupt means the
// bytes were read but are not a document of the expected shape.
#include <string>
#include <utility>

#include "engine/app/FileStatus.h"

namespace Nivra {

class JsonStatus {
public:
    enum class Code { Ok, NotFound, InvalidPath, IoError, Corrupt };

    JsonStatus() = default;  // ok
    static JsonStatus Ok() { return JsonStatus(); }
    static JsonStatus NotFound(std::string message) { return JsonStatus(Code::NotFound, std::move(message)); }
    static JsonStatus InvalidPath(std::string message) { return JsonStatus(Code::InvalidPath, std::move(message)); }
    static JsonStatus IoError(std::string message) { return JsonStatus(Code::IoError, std::move(message)); }
    static JsonStatus Corrupt(std::string message) { return JsonStatus(Code::Corrupt, std::move(message)); }
    static JsonStatus FromFile(const engine::FileStatus& file);

    bool ok() const { return code_ == Code::Ok; }
    bool IsNotFound() const { return code_ == Code::NotFound; }
    bool IsCorrupt() const { return code_ == Code::Corrupt; }
    Code code() const { return code_; }
    const std::string& message() const { return message_; }
    // "ok", or the kind and the message, for logs.
    std::string ToString() const;

private:
    JsonStatus(Code code, std::string message) : code_(code), message_(std::move(message)) {}
    Code code_ = Code::Ok;
    std::string message_;
};

}  // namespace Nivra
