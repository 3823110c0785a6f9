#pragma once
// File helpers for everything the game stores: atomic writes (a crash or a full
// disk never leaves a half-written save), whole-file reads, and resolving a
// file name under a folder so that names typed in the console or read from
// remote data cannot reach outside it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/FileStatus.h"

namespace engine {

class FileUtil {
public:
    // Files larger than this are refused by ReadAll: every file the game reads
    // is a small save, preference or design file, and a huge one is a mistake
    // that must not exhaust memory.
    static constexpr size_t kMaxReadBytes = 256u * 1024u * 1024u;

    // Writes `bytes` to a temporary file in the same folder, flushes it to disk
    // and renames it over `path`. On any failure the previous file is left
    // exactly as it was, the temporary file is removed, the failure is logged
    // and returned. The folder must exist. An existing file keeps its mode.
    static FileStatus WriteAtomic(const std::string& path, std::string_view bytes);

    // The whole file, or none. A missing file gives none with a NotFound status
    // and is not logged (callers decide whether absence is an error); other
    // failures are logged. `status` may be null.
    static std::optional<std::string> ReadAll(const std::string& path, FileStatus* status = nullptr);

    // Creates `path` and its missing parents; an existing folder is ok.
    static FileStatus CreateDirectories(const std::string& path);
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // Removes a file; a file that is already absent is ok.
    static FileStatus Remove(const std::string& path);

    // `folder` + "/" + `relativePath` when the relative path stays inside the
    // folder, else none (logged as a warning). Refused: empty names, absolute
    // paths, any ".." component, backslashes, control characters, names that
    // name the folder itself ("." or "./"), and names that reach outside
    // through a symbolic link that already exists. "." and empty components
    // are dropped: ResolveUnder("/d", "a//./b") gives "/d/a/b".
    static std::optional<std::string> ResolveUnder(std::string_view folder, std::string_view relativePath);

    // True for a plain file name with no folder part: not empty, not "." or
    // "..", no "/" or "\", no control characters.
    static bool IsBareFileName(std::string_view name);

    // Tests only: the steps of WriteAtomic that a hook can make fail, as if
    // the system had refused them. The hook returns true to fail the step.
    enum class WriteStep { OpenTemp, Write, Sync, Rename };
    using FailureHook = std::function<bool(WriteStep, const std::string& path)>;
    // Replaces the hook (nullptr removes it) and returns the previous one.
    static FailureHook SetFailureHookForTests(FailureHook hook);
};

}  // namespace engine
