#include "engine/app/UrlLauncher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

bool UrlLauncher::Launch(const std::string& url) {
    // Everything the child needs is prepared before fork: after it only
    // async-signal-safe calls are made.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};

    pid_t child = ::fork();
    if (child < 0) {
        Log::Error(std::string("OpenURL: could not start the opener: ") + std::strerror(errno));
        return false;
    }
    if (child == 0) {
        // Fork again so the opener is adopted by init and never becomes our zombie.
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            int devnull = ::open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                ::dup2(devnull, STDIN_FILENO);
                ::dup2(devnull, STDOUT_FILENO);
                if (devnull > STDERR_FILENO) ::close(devnull);
            }
            ::execvp(argv[0], const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error("OpenURL: could not start the opener");
        return false;
    }
    return true;
}

}  // namespace engine
