/*
 * Reads, writes, creates, removes and resolves files through POSIX calls and std::filesystem, and
 * turns failures into a FileStatus or an empty optional instead of throwing. A write passes
 * through a temporary file beside the target: open, copy the mode, write, flush, close, rename,
 * then flush the folder, and that order is what keeps the old file whole until the new one is
 * complete. Resolving a name first checks its text and then compares real locations on disk. The
 * test hook is process-wide state consulted before four of the write steps.
 */
#include "engine/app/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Function-local, so the hook is constructed at first use and does not depend on the
// initialization order of other files.
FileUtil::FailureHook& Hook() {
    static FileUtil::FailureHook hook;
    return hook;
}

// True when the hook fails this step. Callers put it on the left of `||`, so an injected failure
// skips the real system call and the shared error path then reads the errno set here.
bool Injected(FileUtil::WriteStep step, const std::string& path) {
    auto& hook = Hook();
    if (!hook || !hook(step, path)) return false;
    errno = EIO;  // what the caller reports for an injected failure
    return true;
}

std::string ErrnoText(int err) { return std::strerror(err); }

// Closes a descriptor on every path out of a function.
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result; a failing close can mean lost data.
    int Close() {
        int fd = fd_;
        // Forgetting the descriptor before closing it keeps the destructor from closing the same
        // number again, which by then could belong to another open file.
        fd_ = -1;
        return fd >= 0 ? ::close(fd) : 0;
    }

private:
    int fd_;
};

// The folder part of a path, never empty so that it can be opened or prefixed: "a.json" gives ".",
// "/a.json" gives "/", "/d/a.json" gives "/d".
std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One write may accept fewer bytes than asked, so the pointer and the remainder advance by what
// was taken: with 10 bytes and a first result of 6, the next call offers the last 4. A call
// interrupted by a signal is repeated. On false, errno holds the reason.
bool WriteFully(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here is not worth failing the write.
void SyncFolder(const std::string& folder) {
    // The new name is an entry of the folder, which a flush of the file alone need not cover, so
    // the folder itself is opened and flushed.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The unsigned type matters: with a signed char, the bytes of UTF-8 text from 0x80 up would be
// negative and count as below 0x20.
bool HasControlCharacter(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

std::optional<std::string> Refuse(std::string_view folder, std::string_view name, const char* why) {
    Log::Warning("FileUtil: refused \"" + std::string(name) + "\" under \"" + std::string(folder) + "\": " + why);
    return std::nullopt;
}

// True when `inner` is `outer` or lies below it, comparing whole components.
bool IsWithin(const fs::path& outer, const fs::path& inner) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // trailing separator of the folder
        if (i == inner.end() || *o != *i) return false;
    }
    return true;
}

}  // namespace

FileStatus FileUtil::WriteAtomic(const std::string& path, std::string_view bytes) {
    auto fail = [&](FileStatus status) {
        Log::Error("FileUtil: could not write \"" + path + "\": " + status.ToString());
        return status;
    };
    // Checked before the path is split, since a path ending in a slash would leave an empty base
    // name.
    if (path.empty() || path.back() == '/') return fail(FileStatus::InvalidPath("not a file path"));

    const std::string folder = FolderOf(path);
    const std::string base = BaseOf(path);

    // The temporary name is unique per process and call, so two writers never
    // share one; O_EXCL makes sure we never truncate someone else's file.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    int openErr = 0;
    // Another round happens only when the name is already taken (EEXIST); each round draws a new
    // counter value. For "/d/save.json" in process 41 the first name is "/d/.save.json.tmp.41.0".
    // It has to be in the target's folder because rename cannot move a file between file systems.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = folder + "/." + base + ".tmp." + std::to_string(::getpid()) + "." +
               std::to_string(counter.fetch_add(1));
        if (Injected(WriteStep::OpenTemp, path)) {
            openErr = EIO;
            break;
        }
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) openErr = errno;
        if (fd < 0 && openErr != EEXIST) break;
    }
    if (fd < 0) {
        return fail(openErr == ENOENT ? FileStatus::NotFound("folder \"" + folder + "\" does not exist")
                                      : FileStatus::IoError("temporary file: " + ErrnoText(openErr)));
    }
    FdGuard guard(fd);

    // For failures while the descriptor is still open. The status argument is built before this
    // runs, so its errno text cannot be changed by the close and unlink here.
    auto failAndRemove = [&](FileStatus status) {
        guard.Close();
        ::unlink(temp.c_str());
        return fail(std::move(status));
    };

    // A failing stat is normal for a new file, which then keeps mode 0666 less the umask.
    // Otherwise the permission bits are copied before the rename, so the file never appears under
    // its final name with a different mode.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return failAndRemove(FileStatus::InvalidPath("is a folder"));
        ::fchmod(fd, existing.st_mode & 07777);
    }

    if (Injected(WriteStep::Write, path) || !WriteFully(fd, bytes))
        return failAndRemove(FileStatus::IoError("write: " + ErrnoText(errno ? errno : EIO)));
    // Flushing has to come before the rename; otherwise a crash could leave the new name pointing
    // at data that never reached the disk.
    if (Injected(WriteStep::Sync, path) || ::fsync(fd) != 0)
        return failAndRemove(FileStatus::IoError("flush: " + ErrnoText(errno ? errno : EIO)));
    if (guard.Close() != 0) {
        // Saved first because unlink may overwrite errno.
        int err = errno;
        ::unlink(temp.c_str());
        return fail(FileStatus::IoError("close: " + ErrnoText(err)));
    }
    if (Injected(WriteStep::Rename, path) || ::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno ? errno : EIO;
        ::unlink(temp.c_str());
        return fail(FileStatus::IoError("rename: " + ErrnoText(err)));
    }
    SyncFolder(folder);
    return FileStatus::Ok();
}

std::optional<std::string> FileUtil::ReadAll(const std::string& path, FileStatus* status) {
    // Shared failure exit: logs unless the file is merely missing, fills the optional status and
    // gives none.
    auto result = [&](FileStatus s) -> std::optional<std::string> {
        if (!s.IsNotFound()) Log::Error("FileUtil: could not read \"" + path + "\": " + s.ToString());
        if (status) *status = std::move(s);
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        // ENOTDIR means a parent in the path is a plain file, so the target cannot exist either
        // and counts as missing.
        if (err == ENOENT || err == ENOTDIR) return result(FileStatus::NotFound(path));
        return result(FileStatus::IoError(ErrnoText(err)));
    }
    FdGuard guard(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return result(FileStatus::IoError(ErrnoText(errno)));
    if (S_ISDIR(st.st_mode)) return result(FileStatus::InvalidPath("is a folder"));
    if (st.st_size > 0 && static_cast<uint64_t>(st.st_size) > kMaxReadBytes)
        return result(FileStatus::IoError("file larger than " + std::to_string(kMaxReadBytes) + " bytes"));

    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return result(FileStatus::IoError(ErrnoText(errno)));
        }
        if (n == 0) break;
        // The size from fstat is only a hint, as the file may grow while it is read, so the limit
        // is applied again before each append.
        if (bytes.size() + static_cast<size_t>(n) > kMaxReadBytes)
            return result(FileStatus::IoError("file larger than " + std::to_string(kMaxReadBytes) + " bytes"));
        bytes.append(buffer, static_cast<size_t>(n));
    }
    // An empty file arrives here too and gives an empty string, which differs from none.
    if (status) *status = FileStatus::Ok();
    return bytes;
}

FileStatus FileUtil::CreateDirectories(const std::string& path) {
    if (path.empty()) {
        Log::Error("FileUtil: cannot create a folder with an empty path");
        return FileStatus::InvalidPath("empty path");
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // The second test catches a path that exists but is not a folder. It reuses `ec`, so the
    // reason below belongs to whichever call failed.
    if (ec || !fs::is_directory(path, ec)) {
        std::string why = ec ? ec.message() : "not a folder";
        Log::Error("FileUtil: could not create folder \"" + path + "\": " + why);
        return FileStatus::IoError(why);
    }
    return FileStatus::Ok();
}

// The error_code overload does not throw; a path that cannot be examined reads as absent.
bool FileUtil::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileUtil::IsDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

FileStatus FileUtil::Remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return FileStatus::Ok();
    int err = errno;
    Log::Error("FileUtil: could not remove \"" + path + "\": " + ErrnoText(err));
    return FileStatus::IoError(ErrnoText(err));
}

std::optional<std::string> FileUtil::ResolveUnder(std::string_view folder, std::string_view relativePath) {
    if (folder.empty()) return Refuse(folder, relativePath, "no folder");
    if (relativePath.empty()) return Refuse(folder, relativePath, "empty name");
    if (relativePath.front() == '/') return Refuse(folder, relativePath, "absolute path");
    if (relativePath.find('\\') != std::string_view::npos) return Refuse(folder, relativePath, "backslash");
    if (HasControlCharacter(relativePath)) return Refuse(folder, relativePath, "control character");

    // Trailing slashes go, but a lone "/" stays: "/d//" becomes "/d".
    std::string joined(folder);
    while (joined.size() > 1 && joined.back() == '/') joined.pop_back();
    bool any = false;
    size_t start = 0;
    // `<=` lets the scan end through `start = end + 1`: the last part sets `end` to the size, and
    // `start` then passes it. A trailing slash yields one more empty part, which is dropped.
    while (start <= relativePath.size()) {
        size_t end = relativePath.find('/', start);
        if (end == std::string_view::npos) end = relativePath.size();
        std::string_view part = relativePath.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return Refuse(folder, relativePath, "leaves the folder");
        // False only when the folder is "/", where another separator would give "//a".
        if (joined.back() != '/') joined += '/';
        joined += part;
        any = true;
    }
    if (!any) return Refuse(folder, relativePath, "names the folder itself");

    // A symbolic link already inside the folder may point anywhere; compare
    // the resolved locations of what exists so far.
    std::error_code ec;
    // weakly_canonical resolves links in the part of a path that exists and keeps the rest as
    // text, so a file about to be created can be compared too. Both sides are resolved because the
    // folder may itself be reached through a link.
    fs::path realFolder = fs::weakly_canonical(fs::path(std::string(folder)), ec);
    if (ec) return joined;
    fs::path realTarget = fs::weakly_canonical(fs::path(joined), ec);
    if (ec) return joined;
    // Equality is tested apart because IsWithin accepts equal paths, and a link may lead back to
    // the folder itself.
    if (!IsWithin(realFolder, realTarget) || realFolder == realTarget)
        return Refuse(folder, relativePath, "leaves the folder through a link");
    return joined;
}

bool FileUtil::IsBareFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    return !HasControlCharacter(name);
}

FileUtil::FailureHook FileUtil::SetFailureHookForTests(FailureHook hook) {
    FailureHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

}  // namespace engine
