/*
 * Creates a uniquely named directory on construction, hands out paths inside it, and deletes the
 * whole tree on destruction, so the folder's life follows the object's scope.
 */
#pragma once
// A fresh folder under the system temp folder for one test, removed after.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace engine::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvelo-app-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs this writable buffer.
        char* made = ::mkdtemp(pattern.data());
        path_ = made ? made : pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have locked the folder; without owner access remove_all could not list or
        // delete its contents.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace engine::test
