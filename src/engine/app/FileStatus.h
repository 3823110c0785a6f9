#pragma once
// The result of a file operation: a kind and a message for the log. Storage
// code returns these instead of throwing; callers decide what to do next.
#include <string>
#include <utility>

namespace engine {

class FileStatus {
public:
    enum class Code { Ok, NotFound, InvalidPath, IoError };

    FileStatus() = default;  // ok
    static FileStatus Ok() { return FileStatus(); }
    static FileStatus NotFound(std::string message) { return FileStatus(Code::NotFound, std::move(message)); }
    static FileStatus InvalidPath(std::string message) { return FileStatus(Code::InvalidPath, std::move(message)); }
    static FileStatus IoError(std::string message) { return FileStatus(Code::IoError, std::move(message)); }

    bool ok() const { return code_ == Code::Ok; }
    bool IsNotFound() const { return code_ == Code::NotFound; }
    Code code() const { return code_; }
    const std::string& message() const { return message_; }
    // "ok", or the kind and the message, for logs.
    std::string ToString() const;

private:
    FileStatus(Code code, std::string message) : code_(code), message_(std::move(message)) {}
    Code code_ = Code::Ok;
    std::string message_;
};

}  // namespace engine
