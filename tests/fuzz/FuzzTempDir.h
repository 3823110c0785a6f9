#pragma once
// One temporary folder per fuzzing process for targets that read files;
// removed when the process exits normally.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzzsupport {

inline const std::string& TempDir() {
    // Never destroyed: the exit handler that removes the folder runs after
    // the destructors of function statics.
    static const std::string* path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvelo-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(TempDir(), ec);
        });
        return new std::string(pattern);
    }();
    return *path;
}

// Replaces the folder's content with one file holding `bytes`.
inline void WriteOnly(const std::string& name, std::string_view bytes) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(TempDir(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    std::ofstream out(std::filesystem::path(TempDir()) / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzzsupport
